-- Optical form catalogue for the reader: each form by its code, and the character
-- positions of its fields. Field names are the keys of the form's section in optsecim.ini.

CREATE TABLE Formlar (
  FormKodu  VARCHAR(20),
  FormAdi   VARCHAR(100)
);
CREATE UNIQUE INDEX Formlar__indexim ON Formlar (FormKodu);

-- AlanBaslama and AlanBitis are 1-based and inclusive; 0 means the form has no such field.
CREATE TABLE Alanlar (
  FormKodu     VARCHAR(20),
  AlanSira     SMALLINT,
  AlanAdi      VARCHAR(50),
  AlanBaslama  SMALLINT,
  AlanBitis    SMALLINT
);
CREATE INDEX Alanlar__indexim ON Alanlar (FormKodu, AlanSira);

-- The default form, laid out like the standard sheet.
INSERT INTO Formlar (FormKodu, FormAdi) VALUES ('SBS119', 'SBS Optik Formu');

INSERT INTO Alanlar (FormKodu, AlanSira, AlanAdi, AlanBaslama, AlanBitis) VALUES
  ('SBS119', 1,  'Adı Soyadı', 1, 22),
  ('SBS119', 2,  'Sınıf', 23, 23),
  ('SBS119', 3,  'Şube', 24, 24),
  ('SBS119', 4,  'Cinsiyet', 25, 25),
  ('SBS119', 5,  'Kitapçık', 26, 26),
  ('SBS119', 6,  'Kurum Kodu', 0, 0),
  ('SBS119', 7,  'Öğrenci No', 36, 40),
  ('SBS119', 8,  'T.C.Kimlik', 41, 51),
  ('SBS119', 9,  'Telefon', 52, 62),
  ('SBS119', 10, 'Türkçe', 63, 82),
  ('SBS119', 11, 'Matematik', 93, 112),
  ('SBS119', 12, 'Fen Bilgisi', 123, 142),
  ('SBS119', 13, 'Sosyal Bilgiler', 153, 172),
  ('SBS119', 14, 'Yabancı Dil', 183, 202);
