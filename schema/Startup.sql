-- Start-up database: school years, the exam catalogue, users and rights, optical layouts.
-- Columns carry their old-engine types; the builder adds the size, range and type rules
-- and the Turkish collation to every column. Texts allow zero length.

-- One row per school year; the year's active exam is its row with the highest Sb_SinavNo.
CREATE TABLE SabitBilgiler (
  Sb_Yil              VARCHAR(4),
  Sb_OkulIsim         VARCHAR(100),
  Sb_Sehir            VARCHAR(50),
  Sb_Ilce             VARCHAR(50),
  Sb_OkulMuduru       VARCHAR(50),
  Sb_MudurYardimcisi  VARCHAR(50),
  Sb_SinavNo          INTEGER,
  ULKE_Kodu           VARCHAR(10),
  SMS_user            VARCHAR(50),
  SMS_password        VARCHAR(50),
  GSM_number          SMALLINT,
  GSM_prefix          SMALLINT,
  SMS_paket           SMALLINT,
  EskiKonulariCagar   YESNO
);

-- One row per exam, found by (SinavYil, SinavNo). SinavTarih is a date column so that the
-- catalogue's "order by sinavtarih" sorts by date.
CREATE TABLE Sinavlar (
  SinavYil        INTEGER,
  SinavNo         INTEGER,
  SinavTarih      DATETIME,
  SinavAck        VARCHAR(50),
  DBaglanti       SMALLINT,
  DBaglantiYolu   VARCHAR(255),
  DSinavNo        INTEGER,
  DKurumKod       VARCHAR(50),
  DKurumYil       VARCHAR(50)
);

-- One row per user and menu key. The password column holds a salted hash (hence its width);
-- an empty password means the user has to choose one at the next login.
CREATE TABLE Kullanicilar (
  Usr_KullaniciAdi    VARCHAR(20),
  Usr_KullaniciSifre  VARCHAR(128),
  Usr_Program         VARCHAR(51),
  Usr_ProgramID       VARCHAR(4),
  Usr_Okuma           YESNO,
  Usr_Yazma           YESNO
);

-- Catalogue of optical sheet layouts; the standard layouts are seeded by the program.
CREATE TABLE OptikFormlar (
  FormID      COUNTER,
  FormAd      VARCHAR(100),
  Varsayilan  SMALLINT
);

-- The 19 fields of each layout.
CREATE TABLE OptikFormAlanlar (
  AlanID       COUNTER,
  FormID       INTEGER,
  AlanAktif    SMALLINT,
  AlanAd       VARCHAR(50),
  AlanBaslama  SMALLINT,
  AlanBitis    SMALLINT,
  AlanSira     SMALLINT
);
CREATE UNIQUE INDEX OptikFormAlanlar__indexim ON OptikFormAlanlar (AlanID);

-- First administrator: every right on every menu key, password to be chosen at first login.
WITH rights(caption, menuKey) AS (VALUES
  ('Program Kullanımı Hakkında Yardım', 'H1'),
  ('Yeni Sınav Tanımlama', 'C2'),
  ('Sabit Bilgiler', 'S1'),
  ('Adım Adım Sınav Hazırlama', 'S7'),
  ('Bağlantılı Program Tanımlama', 'S4'),
  ('Öğrenci Aktarımı', 'S5'),
  ('Kullanıcı Belirleme', 'S2'),
  ('Optik Kağıt Tanımları', 'C3'),
  ('Cevap Anahtarı Giriş ve Basımı', 'C1'),
  ('Optik Form Okuma ve Değerlendirme', 'C4'),
  ('Optik Data Dosyası ile Sınav Değerlendirme', 'P1'),
  ('Çevrilen Dataların Kontrolü', 'P2'),
  ('Öğrenci Bilgileri', 'P3'),
  ('Diğer Sınavlardan Öğrenci Güncelleme', 'P5'),
  ('Kazanımlar', 'P4'),
  ('Sınav Sonuç Belgeleri', 'D2'),
  ('Genel Sıralı Listeler', 'D5'),
  ('Ortalama Ders Netlerine Göre Sınıf Başarı Listeleri', 'D15'),
  ('Puan Bazında Sınıf Karşılaştırmalı Listeler', 'D7'),
  ('Madde Analizleri', 'D6'),
  ('Kazanım Analizi', 'D17'),
  ('Öğrenci Konu Analizleri', 'D8'),
  ('Genel Başarı Analizleri', 'D10'),
  ('Ders Bazında Net Listeleri', 'D12'),
  ('Yapılan Sınav Ortalamalarına Göre Listeler', 'D13'),
  ('Öğrenci Sınav Bilgisi', 'D1'),
  ('Geçmiş Sınavların Karşılaştırılması', 'D11'),
  ('Ekrandan Puan Hesaplama', 'D9'),
  ('Excel''e Bilgi Aktarımı', 'D16'),
  ('Genel Mesaj Çekimi', 'K1'),
  ('SMS ile Sınav Sonuçlarının Gönderimi', 'K2'),
  ('Yedek Açma İşlemi', 'O1')
)
INSERT INTO Kullanicilar (Usr_KullaniciAdi, Usr_KullaniciSifre, Usr_Program, Usr_ProgramID, Usr_Okuma, Usr_Yazma)
SELECT 'Admin', '', caption, menuKey, -1, -1 FROM rights;
