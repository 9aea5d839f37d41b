#pragma once

// Settles, once at start and before anything reads, copies, backs up or restores an exam's files,
// what a kill left of a change that takes more than one step on the disk under Data/<year>/:
// a compaction cut short (the database put back from its backup, a half copy deleted), a new
// exam's save (finished when the catalogue holds the exam, else its copied database deleted) and
// an exam's deletion (finished when the catalogue no longer holds the exam, else its folder put
// back). The catalogue of the program's database is the evidence of the deciding commit; without
// that database nothing but the compactions is settled. Runs after the two-database journals
// are settled. Failures are left for the opening of the file, which reports them.
void YarimKalanSinavIslemleriniTamamla();
