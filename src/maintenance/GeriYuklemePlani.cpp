#include "maintenance/GeriYuklemePlani.h"

#include "core/DosyaHatasiNedeni.h"
#include "core/KayitliSinavKopyasi.h"
#include "platform/dialogs/MessageBoxService.h"
#include "platform/fs/Fs.h"

#include <QDataStream>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>

namespace {

constexpr quint32 kImza = 0x47455231;   // "GER1"

bool varMi(const QString& yol)
{
    const QFileInfo fi(yol);
    return fi.exists() || fi.isSymLink();
}

// A file moved back to its place, never over another file.
bool geriTasi(const QString& kenar, const QString& yol)
{
    if (varMi(yol))
        return false;
    return Fs::renameOver(kenar, yol);
}

QString goster(const QString& kok, const QString& yol)
{
    return QStringLiteral("'") + Fs::display(QDir(kok).relativeFilePath(yol)) + QStringLiteral("'");
}

// A name beside the record that nothing holds: the record set aside, never over an earlier one.
QString bozukAdi(const QString& kayit)
{
    const QString taban = kayit + QStringLiteral(".bozuk");
    for (int i = 0;; ++i) {
        const QString ad = i == 0 ? taban : taban + QString::number(i);
        if (!varMi(ad))
            return ad;
    }
}

// The files a restore keeps beside their places, found by their names alone (a record that fails
// its check no longer says which they are), each with what it holds.
QStringList kenardakiDosyalar(const QString& kok)
{
    static const QRegularExpression ad(QStringLiteral("\\.(eski|geri)\\d*$"), QRegularExpression::CaseInsensitiveOption);
    QStringList bulunan;
    QDirIterator it(kok, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString yol = it.next();
        if (ad.match(QFileInfo(yol).fileName()).hasMatch())
            bulunan << goster(kok, yol) + QStringLiteral(": ") + KayitliKopyaAciklamasi(yol);
    }
    bulunan.sort();
    return bulunan;
}

// A record that fails its check is never followed: set aside, so that neither the next start nor a
// new restore stops at it again, and the user is told what the restore may have left where.
void bozukKaydiKenaraAl(const QString& veriYolu)
{
    const QString kayit = GeriYuklemePlani::yolu(veriYolu);
    const QString kenar = bozukAdi(kayit);
    const bool alindi = Fs::renameOver(kayit, kenar);
    // A flush that fails leaves the rename standing; only a power cut could bring the record back.
    (void)Fs::syncFolderOf(kayit);
    QString mesaj = QStringLiteral("Yarıda kalmış bir yedekten geri yüklemenin kaydı ") + goster(veriYolu, kayit) +
                    QStringLiteral(" bozuk olduğu için geri yükleme tamamlanamadı ve geri alınamadı");
    mesaj += alindi ? QStringLiteral("; kayıt ") + goster(veriYolu, kenar) + QStringLiteral(" adıyla kenara alındı.")
                    : QStringLiteral("; kayıt kenara da alınamadı: veri klasörünün yazılabilir olduğunu denetleyip "
                                     "programı yeniden başlatınız.");
    mesaj += QStringLiteral(" Dosyalar yerlerinde nasıl duruyorsa öyle kullanılacak.");
    const QStringList kalanlar = kenardakiDosyalar(veriYolu);
    if (!kalanlar.isEmpty())
        mesaj += QStringLiteral("\r\nGeri yüklemenin kenarda bıraktığı dosyalar:\r\n") + kalanlar.join(QStringLiteral("\r\n")) +
                 QStringLiteral("\r\nBunlardan birini kullanmak isterseniz program kapalıyken adını yerindeki dosyanın adı "
                                "yapınız; gerekmeyenleri silebilirsiniz.");
    mesaj += QStringLiteral("\r\nYedeği yeniden geri yükleyebilirsiniz.");
    showBox(nullptr, mesaj, QStringLiteral("Dikkat"), Icon::Exclamation);
}

} // namespace

QString GeriYuklemePlani::yolu(const QString& kok)
{
    return QDir(kok).filePath(QStringLiteral("GeriYukleme.plan"));
}

void GeriYuklemePlani::yaz(const QString& kok) const
{
    const QDir d(kok);
    const auto goreli = [&d](const QString& yol) { return d.relativeFilePath(yol); };
    QByteArray veri;
    QDataStream out(&veri, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    out << kImza << tamam << qint32(dosyalar.size());
    for (const Dosya& f : dosyalar) {
        out << goreli(f.hedef) << goreli(f.hazir) << goreli(f.eski) << f.vardi << qint32(f.loglar.size());
        for (const auto& [ek, kenar] : f.loglar)
            out << ek << goreli(kenar);
    }
    QStringList klasorler;
    for (const QString& k : yeniKlasorler)
        klasorler << goreli(k);
    out << klasorler;
    Fs::writeChecked(yolu(kok), veri);
}

std::optional<GeriYuklemePlani> GeriYuklemePlani::oku(const QString& kok, bool* bozuk)
{
    if (bozuk)
        *bozuk = false;
    if (!varMi(yolu(kok)))
        return std::nullopt;
    const QDir d(kok);
    const auto tam = [&d](const QString& yol) { return QDir::cleanPath(d.absoluteFilePath(yol)); };
    GeriYuklemePlani plan;
    bool butun = false;
    if (const auto veri = Fs::readChecked(yolu(kok))) {
        QDataStream in(*veri);
        in.setVersion(QDataStream::Qt_6_0);
        quint32 imza = 0;
        qint32 sayi = -1;
        in >> imza >> plan.tamam >> sayi;
        for (qint32 i = 0; i < sayi && in.status() == QDataStream::Ok; ++i) {
            Dosya f;
            qint32 logSayisi = -1;
            in >> f.hedef >> f.hazir >> f.eski >> f.vardi >> logSayisi;
            for (qint32 j = 0; j < logSayisi && in.status() == QDataStream::Ok; ++j) {
                QString ek, kenar;
                in >> ek >> kenar;
                f.loglar.append({ek, tam(kenar)});
            }
            f.hedef = tam(f.hedef);
            f.hazir = tam(f.hazir);
            f.eski = tam(f.eski);
            plan.dosyalar.append(f);
        }
        QStringList klasorler;
        in >> klasorler;
        for (const QString& k : std::as_const(klasorler))
            plan.yeniKlasorler << tam(k);
        butun = imza == kImza && sayi >= 0 && in.status() == QDataStream::Ok && in.atEnd();
    }
    if (!butun) {
        if (bozuk)
            *bozuk = true;
        return std::nullopt;
    }
    return plan;
}

bool GeriYuklemePlani::sil(const QString& kok)
{
    if (Fs::deleteAny(yolu(kok)) && Fs::syncFolderOf(yolu(kok)))
        return true;
    const QString neden = DosyaAdimiNedeni(errno);
    showBox(nullptr,
            QStringLiteral("Yedekten geri yüklemenin kaydı ") + goster(kok, yolu(kok)) + QStringLiteral(" silinemedi: ")
                + neden
                + QStringLiteral(". Geri yükleme sonuçlandı; program bir sonraki açılışında bu kaydı yeniden "
                                 "uygulamasın diye bu nedeni giderip kaydı siliniz."),
            QStringLiteral("Dikkat"), Icon::Exclamation);
    return false;
}

void YarimKalanGeriYuklemeyiTamamla(const QString& veriYolu)
{
    bool bozuk = false;
    const auto plan = GeriYuklemePlani::oku(veriYolu, &bozuk);
    if (bozuk) {
        bozukKaydiKenaraAl(veriYolu);
        return;
    }
    if (!plan)
        return;
    QStringList kalanlar;
    if (plan->tamam) {
        // Every file is in place: what was replaced only has to go.
        for (const auto& f : plan->dosyalar) {
            if (varMi(f.eski) && !Fs::deleteAny(f.eski))
                kalanlar << goster(veriYolu, f.eski);
            for (const auto& log : f.loglar)
                if (varMi(log.second) && !Fs::deleteAny(log.second))
                    kalanlar << goster(veriYolu, log.second);
        }
        // A record that stays is told by sil; its files are in place either way.
        (void)GeriYuklemePlani::sil(veriYolu);
        if (!kalanlar.isEmpty())
            showBox(nullptr,
                    QStringLiteral("Yarıda kalan geri yükleme tamamlandı; değiştirilen dosyaların eski halleri "
                                   "silinemedi, şu adlarla duruyor:\r\n") +
                        kalanlar.join(QStringLiteral("\r\n")),
                    QStringLiteral("Dikkat"), Icon::Exclamation);
        return;
    }
    // Last placed first, as the restore itself puts things back.
    for (auto f = plan->dosyalar.crbegin(); f != plan->dosyalar.crend(); ++f) {
        if (varMi(f->eski)) {
            // A file that stays makes the move back below fail, which is named.
            if (varMi(f->hedef))
                (void)Fs::deleteAny(f->hedef);
            if (!geriTasi(f->eski, f->hedef))
                kalanlar << goster(veriYolu, f->hedef) + QStringLiteral(" dosyasının eski hali ") +
                                goster(veriYolu, f->eski);
        } else if (!f->vardi && varMi(f->hedef) && !varMi(f->hazir)) {
            // Placed where there was nothing: the restore put it there.
            if (!Fs::deleteAny(f->hedef))
                kalanlar << goster(veriYolu, f->hedef);
        }
        for (const auto& [ek, kenar] : f->loglar)
            if (varMi(kenar) && !geriTasi(kenar, f->hedef + ek))
                kalanlar << goster(veriYolu, f->hedef + ek) + QStringLiteral(" günlüğü ") + goster(veriYolu, kenar);
        if (varMi(f->hazir) && !Fs::deleteAny(f->hazir))
            kalanlar << goster(veriYolu, f->hazir);
        if (!Fs::syncFolderOf(f->hedef))
            kalanlar << goster(veriYolu, QFileInfo(f->hedef).path());
    }
    // A new folder that stays is empty and read by nothing.
    for (auto k = plan->yeniKlasorler.crbegin(); k != plan->yeniKlasorler.crend(); ++k)
        (void)Fs::removeEmptyFolder(*k);
    if (kalanlar.isEmpty()) {
        // A record that stays is told by sil.
        (void)GeriYuklemePlani::sil(veriYolu);
        return;
    }
    // The record stays, so that the next start tries again what could not be put back.
    showBox(nullptr,
            QStringLiteral("Yarıda kalan yedekten geri yükleme geri alınırken şu dosyalar yerlerine konamadı; "
                           "her biri belirtilen adla duruyor:\r\n") +
                kalanlar.join(QStringLiteral("\r\n")) +
                QStringLiteral("\r\nDosyaları kullanan başka bir program varsa kapatıp programı yeniden başlatınız."),
            QStringLiteral("Dikkat"), Icon::Exclamation);
}
