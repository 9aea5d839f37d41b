#include "exam/DosyaPaneli.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QVBoxLayout>

DosyaPaneli::DosyaPaneli(const QString& desen, QWidget* sahip) : QWidget(sahip), m_desen(desen)
{
    Drive1 = new QComboBox(this);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    for (const QFileInfo& s : QDir::drives())
        Drive1->addItem(QDir::toNativeSeparators(s.absolutePath()));
    Dir1 = new QListWidget(this);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    File1 = new QListWidget(this);
    File1->setObjectName(QStringLiteral("File1"));
    auto* duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->addWidget(Drive1);
    duzen->addWidget(Dir1);
    duzen->addWidget(File1);

    // Drive1_Change / Dir1_Change
    connect(Drive1, &QComboBox::textActivated, this, [this](const QString& surucu) { setKlasor(surucu); });
    connect(Dir1, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* oge) {
        setKlasor(QDir(m_klasor).absoluteFilePath(oge->text()));
    });
    connect(File1, &QListWidget::itemDoubleClicked, this, [this] { emit dosyaCiftTiklandi(); });
}

void DosyaPaneli::setKlasor(const QString& yol)
{
    QDir d(yol);
    if (!d.exists())
        return;
    m_klasor = d.canonicalPath();
    Dir1->clear();
    if (!d.isRoot())
        Dir1->addItem(QStringLiteral(".."));
    Dir1->addItems(d.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase));
    dosyalariYenile();
}

void DosyaPaneli::dosyalariYenile()
{
    File1->clear();
    // The pattern's letter case does not matter, as on the file systems the files come from.
    File1->addItems(QDir(m_klasor).entryList({m_desen}, QDir::Files,
                                             QDir::Name | QDir::IgnoreCase));
}

QString DosyaPaneli::secilenDosya() const
{
    const auto* oge = File1->currentItem();
    return oge && oge->isSelected() ? oge->text() : QString();
}
