#pragma once

// A disk that fails the database engine as a real one does, by a cause chosen: for the life of
// this object the engine's default file system passes every call through, except that a write, a
// truncation or a growth of the shared memory of a file under `klasor` fails with the result code
// given (SQLITE_IOERR_SHMSIZE only the growth of the shared memory), and the system's error the engine then reads is the one given; with SQLITE_READONLY a
// database there is opened for reading only. Every connection opened meanwhile (the program's own
// included) uses it.

#include <QByteArray>
#include <QString>

#include <sqlite3.h>

#include <cstring>

#include <unistd.h>

class HataliDisk {
public:
    HataliDisk(const QString& klasor, int kod, int sistemHatasi)
    {
        durum() = {klasor.toUtf8(), kod, sistemHatasi, sqlite3_vfs_find(nullptr)};
        m_vfs = *durum().gercek;
        m_vfs.zName = "hatali-disk";
        m_vfs.szOsFile = int(sizeof(Dosya)) + durum().gercek->szOsFile;
        m_vfs.xOpen = &ac;
        m_vfs.xGetLastError = [](sqlite3_vfs*, int n, char* metin) {
            return durum().sistemHatasi != 0 ? durum().sistemHatasi
                                             : durum().gercek->xGetLastError(durum().gercek, n, metin);
        };
        sqlite3_vfs_register(&m_vfs, 1);
    }
    ~HataliDisk()
    {
        sqlite3_vfs_unregister(&m_vfs);
        sqlite3_vfs_register(durum().gercek, 1);
    }
    HataliDisk(const HataliDisk&) = delete;
    HataliDisk& operator=(const HataliDisk&) = delete;

private:
    struct Durum {
        QByteArray klasor;
        int kod = SQLITE_OK;
        int sistemHatasi = 0;
        sqlite3_vfs* gercek = nullptr;
    };
    static Durum& durum()
    {
        static Durum d;
        return d;
    }

    // The engine's file, followed by the real file system's own.
    struct Dosya {
        sqlite3_file taban;
        bool hedef;
        sqlite3_file* gercek() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    };
    static Dosya* dosya(sqlite3_file* f) { return reinterpret_cast<Dosya*>(f); }
    static sqlite3_file* g(sqlite3_file* f) { return dosya(f)->gercek(); }
    static int bozulur(sqlite3_file* f) { return dosya(f)->hedef ? durum().kod : SQLITE_OK; }
    // The shared memory that cannot grow fails only there: every write before it is taken.
    static int yazmaBozulur(sqlite3_file* f) { return durum().kod == SQLITE_IOERR_SHMSIZE ? SQLITE_OK : bozulur(f); }

    static int ac(sqlite3_vfs*, const char* ad, sqlite3_file* f, int bayraklar, int* cikan)
    {
        Dosya* d = dosya(f);
        d->taban.pMethods = nullptr;
        d->hedef = ad && std::strncmp(ad, durum().klasor.constData(), size_t(durum().klasor.size())) == 0;
        // A read-only database is met as the engine meets one: opened for reading only, refused a
        // write before any reaches the disk; a new one is refused its first write.
        if (d->hedef && (durum().kod & 0xFF) == SQLITE_READONLY) {
            d->hedef = (bayraklar & SQLITE_OPEN_MAIN_DB) && ::access(ad, F_OK) != 0;
            if ((bayraklar & SQLITE_OPEN_MAIN_DB) && !d->hedef)
                bayraklar = (bayraklar & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
        }
        const int rc = durum().gercek->xOpen(durum().gercek, ad, d->gercek(), bayraklar, cikan);
        if (d->gercek()->pMethods)
            d->taban.pMethods = &yontemler();
        return rc;
    }

    static const sqlite3_io_methods& yontemler()
    {
        static const sqlite3_io_methods y{
            3,
            [](sqlite3_file* f) {
                const int rc = g(f)->pMethods->xClose(g(f));
                f->pMethods = nullptr;
                return rc;
            },
            [](sqlite3_file* f, void* b, int n, sqlite3_int64 o) { return g(f)->pMethods->xRead(g(f), b, n, o); },
            [](sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
                const int rc = yazmaBozulur(f);
                return rc != SQLITE_OK ? rc : g(f)->pMethods->xWrite(g(f), b, n, o);
            },
            [](sqlite3_file* f, sqlite3_int64 n) {
                const int rc = yazmaBozulur(f);
                return rc != SQLITE_OK ? rc : g(f)->pMethods->xTruncate(g(f), n);
            },
            [](sqlite3_file* f, int b) { return g(f)->pMethods->xSync(g(f), b); },
            [](sqlite3_file* f, sqlite3_int64* n) { return g(f)->pMethods->xFileSize(g(f), n); },
            [](sqlite3_file* f, int k) { return g(f)->pMethods->xLock(g(f), k); },
            [](sqlite3_file* f, int k) { return g(f)->pMethods->xUnlock(g(f), k); },
            [](sqlite3_file* f, int* k) { return g(f)->pMethods->xCheckReservedLock(g(f), k); },
            [](sqlite3_file* f, int op, void* a) { return g(f)->pMethods->xFileControl(g(f), op, a); },
            [](sqlite3_file* f) { return g(f)->pMethods->xSectorSize(g(f)); },
            [](sqlite3_file* f) { return g(f)->pMethods->xDeviceCharacteristics(g(f)); },
            [](sqlite3_file* f, int i, int n, int b, void volatile** p) {
                const int rc = bozulur(f);
                return rc != SQLITE_OK ? rc : g(f)->pMethods->xShmMap(g(f), i, n, b, p);
            },
            [](sqlite3_file* f, int o, int n, int b) { return g(f)->pMethods->xShmLock(g(f), o, n, b); },
            [](sqlite3_file* f) { g(f)->pMethods->xShmBarrier(g(f)); },
            [](sqlite3_file* f, int s) { return g(f)->pMethods->xShmUnmap(g(f), s); },
            // No pages mapped into memory: every page is read and written through the calls above.
            [](sqlite3_file*, sqlite3_int64, int, void** p) {
                *p = nullptr;
                return SQLITE_OK;
            },
            [](sqlite3_file*, sqlite3_int64, void*) { return SQLITE_OK; },
        };
        return y;
    }

    sqlite3_vfs m_vfs{};
};
