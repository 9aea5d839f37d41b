#pragma once

#include <QDialog>

#include <memory>

class DosyaPaneli;
class GridTable;
class TempFolder;
class QWidget;
struct clsXmlkurum;
class XmlSoruDeposu;

// "Xml > Mdb": an XML question-bank file becomes the working exam's answer key in three steps:
// read the file into the scratch database, match each course to a bank, write the key.
class frmXml2Mdb : public QDialog {
    Q_OBJECT
public:
    explicit frmXml2Mdb(QWidget* sahip = nullptr);
    ~frmXml2Mdb() override;

    GridTable* SprDersler() const { return m_grid; }
    QString geciciYol() const { return m_geciciYol; }

    void Command1_Click(); // "XML Oku"
    void Command3_Click(); // page 1 "Devam Et >>"
    void Command2_Click(); // page 2 "Devam Et >>"

    void KurumlarDataDoldur(const clsXmlkurum& kayit);

protected:
    void changeEvent(QEvent* olay) override;

private:
    // The temporary folder of a user who may only look, made when missing; false, told, when it cannot be.
    bool kendiKlasorunuYap();
    bool XmlDosyasiniOku();
    void DersleriEsitle();
    void CevapAnahtariniAktar();
    bool geciciVarMi();

    DosyaPaneli* m_dosyalar;
    QWidget* m_devam1;
    QWidget* m_sayfa1;
    QWidget* m_sayfa2;
    GridTable* m_grid;
    QString m_xmlYolu;
    QString m_geciciYol;
    std::unique_ptr<TempFolder> m_kendiKlasoru; // the scratch database's folder for a user who may only look
    std::unique_ptr<XmlSoruDeposu> m_depo;
};
