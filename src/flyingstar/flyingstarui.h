#pragma once
// Small look-and-feel helpers shared by the Flying Star windows.

#include <QColor>
#include <QFont>
#include <QString>

class QLabel;
class QMenuBar;
class QWidget;

namespace flyingstar::ui {

// Verdana, falling back to DejaVu Sans where Verdana is missing.
QFont verdana(double points, bool bold = false);
// A plain-text label with a name, font and text colour.
QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, const QFont& font,
                  const QColor& color = QColor());
void setTextColor(QWidget* w, const QColor& color);
QColor textColor(const QWidget* w);
void setBackground(QWidget* w, const QColor& color);
// The hidden menu "Make Money &Online" (mkmoney): the fully-branded page.
void addMakeMoneyMenu(QMenuBar* bar);
// The two overlapping offer labels (co-brand behind, fully-branded in front).
QWidget* makeOfferLabels(QWidget* parent);

} // namespace flyingstar::ui
