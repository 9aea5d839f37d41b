-- Learning-outcome catalogue: level, course, unit, topic, sub-topic, outcome. Every row
-- carries its GUID ("{8-4-4-4-12}") and the program version that made it. New numbers are
-- taken by the program (largest in the table plus one). The template is an empty catalogue.

CREATE TABLE KV_Seviyeler (
  No      INTEGER,
  Kodu    VARCHAR(50),
  Adi     VARCHAR(100),
  GUID    VARCHAR(38),
  DB_VER  VARCHAR(20)
);

CREATE TABLE KV_Bankalar (
  ID        INTEGER,
  BankaNo   INTEGER,
  SeviyeNo  INTEGER,
  Sira      SMALLINT,
  Adi       VARCHAR(128),
  GUID      VARCHAR(38),
  DB_VER    VARCHAR(20)
);

CREATE TABLE KV_Uniteler (
  Unite_No    INTEGER,
  BankaNo     INTEGER,
  Unite_Kodu  INTEGER,
  Sira        SMALLINT,
  Adi         VARCHAR(128),
  GUID        VARCHAR(38),
  DB_VER      VARCHAR(20)
);

CREATE TABLE KV_Konular (
  ID        INTEGER,
  BankaID   INTEGER,
  SeviyeNo  INTEGER,
  UniteNo   INTEGER,
  Sira      SMALLINT,
  Adi       VARCHAR(128),
  GUID      VARCHAR(38),
  DB_VER    VARCHAR(20)
);

CREATE TABLE KV_AltKonu (
  AltKonuNo  INTEGER,
  KonuNo     INTEGER,
  Sira       SMALLINT,
  Adi        VARCHAR(250),
  GUID       VARCHAR(38),
  DB_VER     VARCHAR(20)
);

CREATE TABLE KV_Kazanimlar (
  KazanimID  INTEGER,
  Seviye     INTEGER,
  Banka      INTEGER,
  Unite      INTEGER,
  Konu       INTEGER,
  AltKonu    INTEGER,
  Kazanim    LONGTEXT,
  GUID       VARCHAR(38),
  DB_VER     VARCHAR(20)
);
