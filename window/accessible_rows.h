#pragma once

#include <initializer_list>

class QLabel;
class QLineEdit;

// A row of the form as assistive technology presents it: the row label ("Yards") labels every box
// of the row, the exact and the rounded-up one. A QLabel's buddy is a single control, so it can
// only label the entry box; the read-only boxes of a row get an accessible interface of our own
// that names the label as theirs, and the label one that names all its boxes. Everything else a
// screen reader reads from a read-only box (name, role, state, its text through the Text
// interface, the text-changed events) stays as for any line edit.
//
// Call before the form is shown. Worked case: setAccessibleRow(Label2, { FromYards, RoundedYards })
// gives FromYards and RoundedYards the relation "labelled by Yards", and Label2 the relation
// "label for" both.
void setAccessibleRow(QLabel *label, std::initializer_list<QLineEdit *> boxes);
