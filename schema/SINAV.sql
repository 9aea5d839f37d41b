-- Exam database: one exam's settings, courses, constants, topics, answer key, field map
-- and results. Columns carry their old-engine types; the builder adds the size, range and
-- type rules and the Turkish collation to every column. Texts allow zero length.

-- The exam's settings, one row, written by the new-exam save (the template holds none).
CREATE TABLE SabitBilgiler (
  Sb_Yil              VARCHAR(4),
  Sb_OkulIsim         VARCHAR(100),
  Sb_Sehir            VARCHAR(50),
  Sb_Ilce             VARCHAR(50),
  Sb_OkulMuduru       VARCHAR(50),
  Sb_MudurYardimcisi  VARCHAR(50),
  Sb_SinavNo          INTEGER,
  HesaplamaSekli      TINYINT,
  Sb_SinavTar         VARCHAR(10),
  Sb_SinavAck         VARCHAR(50),
  Sb_SinavNetDegeri   SMALLINT,
  Sb_KitapA           SMALLINT,
  Sb_KitapB           SMALLINT,
  Sb_KitapC           SMALLINT,
  Sb_KitapD           SMALLINT,
  Sb_SinavSekil       SMALLINT,
  Sb_KttTavan         SMALLINT,
  Sb_PuanDonustur     SMALLINT,
  Sb_BesDers          TINYINT,
  Sb_OzelOkulPuan     SMALLINT
);

-- One row per course code 1 to 10.
CREATE TABLE SoruSayilari (
  Sr_DersKodu    SMALLINT,
  Sr_DersAdi     VARCHAR(50),
  Sr_SoruSayisi  SMALLINT,
  Sr_SiraNo      SMALLINT
);
CREATE INDEX SoruSayilari__indexim ON SoruSayilari (Sr_DersKodu);

-- Standard-score constants per score course 1 to 6.
CREATE TABLE DersSabitleri (
  DersKod  SMALLINT,
  DersAd   VARCHAR(50),
  Deger1   DOUBLE,
  Deger2   DOUBLE,
  Deger3   DOUBLE,
  Deger4   DOUBLE,
  Deger5   DOUBLE,
  Deger6   DOUBLE
);

-- Highest and lowest raw scores of the two score scales, one row.
CREATE TABLE PuanSabitleri (
  ENBUYUK_TM  DOUBLE,
  ENKUCUK_TM  DOUBLE,
  ENBUYUK_FM  DOUBLE,
  ENKUCUK_FM  DOUBLE
);

-- Shortcut score constants; the first row is used.
CREATE TABLE KisayolSabitleri (
  EK_TM   DOUBLE,
  TRK_TM  DOUBLE,
  MAT_TM  DOUBLE,
  FEN_TM  DOUBLE,
  SOS_TM  DOUBLE,
  DIL_TM  DOUBLE,
  EK_FM   DOUBLE,
  TRK_FM  DOUBLE,
  MAT_FM  DOUBLE,
  FEN_FM  DOUBLE,
  SOS_FM  DOUBLE,
  DIL_FM  DOUBLE
);

-- Private-school standard-score constants per group 1 to 5.
CREATE TABLE OzelOkulDersSabitleri (
  DersKod  SMALLINT,
  DersAd   VARCHAR(50),
  Deger1   DOUBLE,
  Deger2   DOUBLE,
  Deger3   DOUBLE,
  Deger4   DOUBLE,
  Deger5   DOUBLE
);

-- Private-school shortcut constants, one row.
CREATE TABLE OzelOkulSabitleri (
  EK_PUAN     DOUBLE,
  TRK_CARPAN  DOUBLE,
  MAT_CARPAN  DOUBLE,
  FEN_CARPAN  DOUBLE,
  SOS_CARPAN  DOUBLE,
  DIL_CARPAN  DOUBLE
);

-- Net-range comments per course (5 also stands for the whole exam).
CREATE TABLE Yorumlar (
  DersKodu     SMALLINT,
  SiraNo       SMALLINT,
  NetAltSinir  DOUBLE,
  NetUstSinir  DOUBLE,
  Aciklama     VARCHAR(255)
);

-- Success bands, read by position and in the order written.
CREATE TABLE BasariSinirlari (
  AltSinir  DOUBLE,
  UstSinir  DOUBLE,
  Aciklama  VARCHAR(255),
  sinir     YESNO
);

-- Topic pool per course. KonuKod stays text: codes such as "MATEMAT13" occur.
CREATE TABLE Konular (
  DersKod  SMALLINT,
  KonuKod  VARCHAR(10),
  KonuAd   VARCHAR(250)
);

-- Comments per topic and net band.
CREATE TABLE KonuYorum (
  derskodu  SMALLINT,
  ders      VARCHAR(50),
  konukodu  VARCHAR(10),
  konu      VARCHAR(250),
  ID        SMALLINT,
  Altsinir  DOUBLE,
  Ustsinir  DOUBLE,
  Aciklama  VARCHAR(200)
);

-- Answer key: one row per question of a course.
CREATE TABLE Kitap (
  k_derskodu     SMALLINT,
  k_kitapsira    SMALLINT,
  k_orjsoruno    INTEGER,
  k_secsoruno    INTEGER,
  k_kitap_A      INTEGER,
  k_kitap_B      INTEGER,
  k_kitap_C      INTEGER,
  k_kitap_D      INTEGER,
  k_cevap_A      VARCHAR(1),
  k_cevap_B      VARCHAR(1),
  k_cevap_C      VARCHAR(1),
  k_cevap_D      VARCHAR(1),
  k_konukod      VARCHAR(10),
  k_konu         VARCHAR(250),
  k_KazanimGuid  VARCHAR(250)
);
CREATE INDEX Kitap__indexim ON Kitap (k_derskodu, k_kitapsira, k_orjsoruno);

-- Exam code: the first row is used.
CREATE TABLE SinavKodu (
  Ust_Grup  VARCHAR(3),
  Alt_Grup  VARCHAR(10)
);

-- Linked programs of the exam; the first three columns are copied by position.
CREATE TABLE programlar (
  secim       VARCHAR(1),
  programyol  VARCHAR(255),
  program     VARCHAR(100)
);

-- The exam's field map, one row per exam. Columns are also read by position, so the order
-- below is fixed: the exam number, then 23 triples of flag, first column, last column.
CREATE TABLE OptikSabit (
  op_sinavno     INTEGER,
  ogrno          YESNO,  ogrbas         SMALLINT, ogrbit         SMALLINT,
  ograd          YESNO,  ogradbas       SMALLINT, ogradbit       SMALLINT,
  ogrsinif       YESNO,  ogrsinifbas    SMALLINT, ogrsinifbit    SMALLINT,
  kitapcinsi     YESNO,  kitapbas       SMALLINT, kitapbit       SMALLINT,
  tercih         YESNO,  tercihbas      SMALLINT, tercihbit      SMALLINT,
  sinavno        YESNO,  sinavnobas     SMALLINT, sinavnobit     SMALLINT,
  turkce         YESNO,  turbas         SMALLINT, turbit         SMALLINT,
  okul           YESNO,  okulbas        SMALLINT, okulbit        SMALLINT,
  Sube           YESNO,  Subebas        SMALLINT, Subebit        SMALLINT,
  cinsiyet       YESNO,  cbas           SMALLINT, cbit           SMALLINT,
  Fizik          YESNO,  Fizikbas       SMALLINT, Fizikbit       SMALLINT,
  Kimlik         YESNO,  KimlikBas      SMALLINT, KimlikBit      SMALLINT,
  Telefon        YESNO,  TelBas         SMALLINT, TelBit         SMALLINT,
  matematik      YESNO,  matbas         SMALLINT, matbit         SMALLINT,
  Geometri       YESNO,  Geometribas    SMALLINT, Geometribit    SMALLINT,
  Kimya          YESNO,  Kimyabas       SMALLINT, Kimyabit       SMALLINT,
  Biyo           YESNO,  Biyobas        SMALLINT, Biyobit        SMALLINT,
  Tarih          YESNO,  Tarihbas       SMALLINT, Tarihbit       SMALLINT,
  Cografya       YESNO,  Cografyabas    SMALLINT, Cografyabit    SMALLINT,
  fen            YESNO,  fenbas         SMALLINT, fenbit         SMALLINT,
  sosyal         YESNO,  sosbas         SMALLINT, sosbit         SMALLINT,
  dil            YESNO,  dilbas         SMALLINT, dilbit         SMALLINT,
  DinKulturu     YESNO,  DinKulturuBas  SMALLINT, DinKulturuBit  SMALLINT
);

-- One row per student sheet. Counts are Null until computed; ranks are whole numbers
-- written as doubles.
CREATE TABLE cevrim (
  cev_sinavno     INTEGER,
  cev_ogrno       INTEGER,
  cev_ogradsoyad  VARCHAR(50),
  cev_ogrsnf      VARCHAR(10),
  cev_Sube        VARCHAR(10),
  cev_OKUL        VARCHAR(20),
  cev_cinsiyet    SMALLINT,
  kitapcinsi      VARCHAR(1),
  tercihcinsi     SMALLINT,
  Telefon         VARCHAR(20),
  VeliTelefon     VARCHAR(20),
  TCKimlik        VARCHAR(20),
  VeliEMail       VARCHAR(250),
  cev_KLASIK      VARCHAR(1),
  tur_d DOUBLE, tur_y DOUBLE,
  mtm_d DOUBLE, mtm_y DOUBLE,
  geo_d DOUBLE, geo_y DOUBLE,
  fiz_d DOUBLE, fiz_y DOUBLE,
  kim_d DOUBLE, kim_y DOUBLE,
  bio_d DOUBLE, bio_y DOUBLE,
  tar_d DOUBLE, tar_y DOUBLE,
  cog_d DOUBLE, cog_y DOUBLE,
  dil_d DOUBLE, dil_y DOUBLE,
  DinKulturu_d DOUBLE, DinKulturu_Y DOUBLE,
  mat_d DOUBLE, mat_y DOUBLE,
  fen_d DOUBLE, fen_y DOUBLE,
  sos_d DOUBLE, sos_y DOUBLE,
  Toplampuan  DOUBLE,
  Fenpuan     DOUBLE,
  OZLPuan     DOUBLE,
  KTTPuan     DOUBLE,
  cev_der_top DOUBLE, cev_der_fen DOUBLE, cev_der_ozel DOUBLE,
  cev_sube_top DOUBLE, cev_sube_fen DOUBLE, cev_sube_ozel DOUBLE,
  cev_sin_top DOUBLE, cev_sin_fen DOUBLE, cev_sin_ozel DOUBLE,
  cev_dersanede  DOUBLE,
  cev_sinifta    DOUBLE
);
CREATE INDEX cevrim__indexim ON cevrim (cev_sinavno, cev_ogrno);

-- One row per student: the answer string and booklets.
CREATE TABLE OgrenciCevaplari (
  ogr_numara              INTEGER,
  ogr_cevap               LONGTEXT,
  ogr_kitap               VARCHAR(1),
  Sozel                   SMALLINT,
  Sayisal                 SMALLINT,
  KitapcikTuruTurkce      VARCHAR(1),
  KitapcikTuruMatematik   VARCHAR(1),
  KitapcikTuruFen         VARCHAR(1),
  KitapcikTuruSosyal      VARCHAR(1),
  KitapcikTuruYabanciDil  VARCHAR(1),
  KitapcikTuruDinKulturu  VARCHAR(1),
  -- The question count of each course code 1 to 10 when the answers were read, joined by commas:
  -- the layout the answer string is cut by.
  ogr_sorusayilari        VARCHAR(50)
);
CREATE INDEX OgrenciCevaplari__indexim ON OgrenciCevaplari (ogr_numara);
-- The numbers of the students who sat (an answer string stored), so that who sat is read from
-- the index alone. Exams made before it get it when they are opened (core/SchemaUpgrade).
CREATE INDEX OgrenciCevaplari__girenler ON OgrenciCevaplari (ogr_numara) WHERE ogr_cevap IS NOT NULL;

-- The optical reader's stack of sheets (see core/OkuyucuTablolari.h): the sheets that left it, in
-- the order taken, and the numbers read, by their place.
CREATE TABLE OkuyucuTepsisi (
  Sira          INTEGER,
  Kayit         LONGTEXT,
  MetinDosyasi  LONGTEXT
);
CREATE TABLE OkuyucuNumaralari (
  Sira      INTEGER,
  Numara    INTEGER,
  Bekliyor  YESNO,
  Verildi   YESNO
);

-- Distribution plan: per student, the class in which each course is taken
-- ("#" class "&" course "%~" per course). Read only; no part of the system writes it.
CREATE TABLE Dagitim (
  d_ogr_no     INTEGER,
  D_Ogr_Sinif  LONGTEXT
);

-- Courses of the five/six-course family: Geometri, Kimya, Biyoloji and Coğrafya unused.
INSERT INTO SoruSayilari (Sr_DersKodu, Sr_DersAdi, Sr_SoruSayisi, Sr_SiraNo) VALUES
  (1,  'Türkçe', 20, 1),
  (2,  'Matematik', 20, 2),
  (3,  'Geometri', 0, 0),
  (4,  'FEN', 20, 3),
  (5,  'Kimya', 0, 0),
  (6,  'Biyoloji', 0, 0),
  (7,  'SOSYAL', 10, 4),
  (8,  'Coğrafya', 0, 0),
  (9,  'Yabancı Dil', 10, 5),
  (10, 'Din Kültürü ve Ahlak Bilgisi', 10, 6);

-- 8th-grade standard-score constants; Din Kültürü has no standard score, only its weight.
INSERT INTO DersSabitleri (DersKod, DersAd, Deger1, Deger2, Deger3, Deger4, Deger5, Deger6) VALUES
  (1, 'Türkçe',          11.27, 6.8077, 10, 50, 4, 4),
  (2, 'Matematik',        4.39, 5.7794, 10, 50, 4, 4),
  (3, 'Fen Bilgisi',      6.22, 5.9488, 10, 50, 3, 3),
  (4, 'Sosyal Bilgiler',  9.67, 5.7933, 10, 50, 3, 3),
  (5, 'Yabancı Dil',      4.51, 5.0382, 10, 50, 2, 2),
  (6, 'Din Kültürü',      0,    0,      10, 50, 1.55, 1.55);

INSERT INTO PuanSabitleri (ENBUYUK_TM, ENKUCUK_TM, ENBUYUK_FM, ENKUCUK_FM) VALUES
  (1149.528, 563.0027217, 1149.528, 563.0027217);

INSERT INTO KisayolSabitleri VALUES
  (250.251, 3.14, 3.73, 2.79, 2.79, 1.14, 250.251, 3.14, 3.73, 2.79, 2.79, 1.14);

-- The private-school score starts from the same constants as the ordinary scores.
INSERT INTO OzelOkulDersSabitleri (DersKod, DersAd, Deger1, Deger2, Deger3, Deger4, Deger5) VALUES
  (1, 'Türkçe',          11.27, 6.8077, 10, 50, 4),
  (2, 'Matematik',        4.39, 5.7794, 10, 50, 4),
  (3, 'Fen Bilgisi',      6.22, 5.9488, 10, 50, 3),
  (4, 'Sosyal Bilgiler',  9.67, 5.7933, 10, 50, 3),
  (5, 'Yabancı Dil',      4.51, 5.0382, 10, 50, 2);

INSERT INTO OzelOkulSabitleri VALUES (250.251, 3.14, 3.73, 2.79, 2.79, 1.14);
