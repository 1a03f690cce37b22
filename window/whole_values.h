#pragma once

#include <QStringList>

class QFontMetricsF;
class QLineEdit;

// The widest texts the engine can write into a box outside scientific notation, in a given font:
// the engine's own (engine/widest_texts.h: "-0.000123456789012345", "-2147483647 7/8", ...) with
// every digit the font's widest and the separator the wider of '.' and ',', so no real text of
// these shapes is wider.
QStringList widestValueTexts(const QFontMetricsF &metrics);

// The width a box needs to show each of those texts whole, in its own font and style, without
// scrolling. Scientific texts (-1.23456789012346E-100) are longer and may scroll.
int wholeValueWidth(const QLineEdit *box);
