#include "exam/XmlSoruKaydi.h"

#include "platform/dialogs/MessageBoxService.h"
#include "platform/error/PlatformError.h"

namespace {

QString* alan(clsXmlkurum& k, const QString& ad)
{
    static const QHash<QString, QString clsXmlkurum::*> alanlar{
        {QStringLiteral("Kitapcik_Sayisi"), &clsXmlkurum::KitapcikSayiM},
        {QStringLiteral("Kitapcik_B_No"), &clsXmlkurum::KitapB},
        {QStringLiteral("Kitapcik_C_No"), &clsXmlkurum::KitapC},
        {QStringLiteral("Kitapcik_D_No"), &clsXmlkurum::KitapD},
        {QStringLiteral("Seviye"), &clsXmlkurum::SeviyeM},
        {QStringLiteral("Banka"), &clsXmlkurum::BankaM},
        {QStringLiteral("Unite"), &clsXmlkurum::UniteM},
        {QStringLiteral("Konu"), &clsXmlkurum::KonuM},
        {QStringLiteral("AltKonu"), &clsXmlkurum::AltKonuM},
        {QStringLiteral("DogruCevap"), &clsXmlkurum::DogruCevapM},
        {QStringLiteral("ZorlukDerecesi"), &clsXmlkurum::ZorlukDerecesiM},
        {QStringLiteral("Kazanim1"), &clsXmlkurum::KazaniMM1},
        {QStringLiteral("GUID1"), &clsXmlkurum::guidMM1},
        {QStringLiteral("Kazanim2"), &clsXmlkurum::KazaniMM2},
        {QStringLiteral("GUID2"), &clsXmlkurum::guidMM2},
        {QStringLiteral("Kazanim3"), &clsXmlkurum::KazaniMM3},
        {QStringLiteral("GUID3"), &clsXmlkurum::guidMM3},
        {QStringLiteral("Kazanim4"), &clsXmlkurum::KazaniMM4},
        {QStringLiteral("GUID4"), &clsXmlkurum::guidMM4},
        {QStringLiteral("Kazanim5"), &clsXmlkurum::KazaniMM5},
        {QStringLiteral("GUID5"), &clsXmlkurum::guidMM5}};
    const auto it = alanlar.constFind(ad);
    return it == alanlar.constEnd() ? nullptr : &(k.*(it.value()));
}

bool bilinen(const QString& ad)
{
    clsXmlkurum bos;
    return ad == QStringLiteral("Kitapcik_A_No") || alan(bos, ad);
}

} // namespace

void ClsXmlContent::startElement(const QString&, const QString& localName, const QString&, const QXmlStreamAttributes&)
{
    m_eleman = localName;
    if (localName != QStringLiteral("Kitapcik_Sayisi"))
        return;
    if (m_kayit)
        m_alici(*m_kayit);
    m_kayit.emplace();
}

void ClsXmlContent::characters(const QString& text)
{
    if (text.startsWith(u'\n'))
        return;
    const QString eleman = std::exchange(m_eleman, QString());
    if (!bilinen(eleman))
        return;
    if (!m_kayit)
        throw PlatformError(91, QStringLiteral("Soru kaydı başlamadan \"%1\" bilgisi geldi.").arg(eleman));
    if (eleman == QStringLiteral("Kitapcik_A_No")) {
        m_kayit->sorusay = text;
        m_kayit->KitapA = text;
    } else {
        *alan(*m_kayit, eleman) = text;
    }
}

void ClsXmlContent::endDocument()
{
    if (m_kayit)
        m_alici(*m_kayit);
}

void ClsXmlError::fatalError(const SaxLocation&, const QString& message, int code)
{
    showBox(nullptr,
            QStringLiteral("An Error Occurred when the SAX was reading the document\r\nErr Desc: ") + message
                + QStringLiteral("\r\nErr Number: ") + QString::number(code),
            QString(), Icon::None);
}
