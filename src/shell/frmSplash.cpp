#include "shell/frmSplash.h"

#include "core/window/WindowPlacement.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>

frmSplash::frmSplash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmSplash"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setStyleSheet(QStringLiteral("QWidget#frmSplash { background: white; }"));
    setFixedSize(377, 213);
    auto* logo = new QLabel(QStringLiteral("<div style='color:#0b3d91'><p style='font-size:22pt; font-weight:bold'>"
                                           "Sınav Değerlendirme</p><p>%1</p></div>")
                                .arg(QCoreApplication::applicationVersion()),
                            this);
    logo->setObjectName(QStringLiteral("imgLogo"));
    logo->setAlignment(Qt::AlignCenter);
    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(logo);
    FormuOrtala(this);
}
