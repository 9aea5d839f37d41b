#pragma once

#include "platform/xml/SaxReader.h"

#include <QString>

#include <functional>
#include <optional>

// One question of an XML question-bank file while the file is read. Numbers stay texts until
// the record is stored.
struct clsXmlkurum {
    QString KitapcikSayiM, sorusay, KitapA, KitapB, KitapC, KitapD, SeviyeM, BankaM, UniteM, KonuM, AltKonuM,
        DogruCevapM, ZorlukDerecesiM, KazaniMM1, guidMM1, KazaniMM2, guidMM2, KazaniMM3, guidMM3, KazaniMM4, guidMM4,
        KazaniMM5, guidMM5;
};

// Turns the element stream of a question-bank file into records. A record opens at every
// "Kitapcik_Sayisi" start tag; the other known elements fill it in any order and at any depth.
// An element's value is the first piece of character data after its start tag that does not
// begin with a line feed. Each finished record goes to the sink; a known element before the
// first record, or a sink that throws, stops the reading with a PlatformError.
class ClsXmlContent : public SaxContentHandler {
public:
    using Alici = std::function<void(const clsXmlkurum&)>;
    explicit ClsXmlContent(Alici alici) : m_alici(std::move(alici)) {}

    void startElement(const QString&, const QString& localName, const QString&, const QXmlStreamAttributes&) override;
    void characters(const QString& text) override;
    void endDocument() override;

private:
    Alici m_alici;
    QString m_eleman;
    std::optional<clsXmlkurum> m_kayit;
};

// A document that is not well-formed: one box with the reader's message and code. The reading
// then stops; the import goes no further.
class ClsXmlError : public SaxErrorHandler {
public:
    void fatalError(const SaxLocation& where, const QString& message, int code) override;
};
