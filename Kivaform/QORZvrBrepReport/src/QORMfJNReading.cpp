// What the writers and readers of naming references share: telling atoms from lists, reading labels, texts and
// arguments, making nodes, and the raises of a malformed reference.

#include "Kivaform/QORZvrBrepReport/src/QORMfJNReading.h"

#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"

namespace QORMfJN {

// A null reference yields false here and in IsAtom, so a false from one of them does not prove the
// other.
bool IsList(const Reference* reference) { return reference && reference->IsAKindOf("QORNamingEtiquette"); }

bool IsAtom(const Reference* reference) { return reference && reference->IsAKindOf("QORNamingAtom"); }

// The unchecked static_cast rests on IsList having matched the kind first. Null stands for both a
// null reference and an atom, so a caller that must tell them apart tests the reference itself.
const QORNamingEtiquette* AsList(const Reference* reference) {
  return IsList(reference) ? static_cast<const QORNamingEtiquette*>(reference) : nullptr;
}

QORUnicodeString TextOf(const Reference& reference) { return reference.PrintableName()->GetPrintable(); }

QORUnicodeString LabelOf(const QORNamingEtiquette& list) { return TextOf(*list.GetType()); }

// Tests the label handle before reading it, which LabelOf does not do; LabelOf is for lists known
// to carry a label.
QORUnicodeString RequireLabel(const QORNamingEtiquette& list, const wchar_t* nullName, std::source_location where) {
  const QORHandle<QORNamingAtom> label = list.GetType();
  if (!label) QORMfRaiseNull(nullName, where);
  return TextOf(*label);
}

Arguments ArgumentsOf(const Reference* reference) {
  const QORNamingEtiquette* list = AsList(reference);
  return list ? list->GetArgument() : nullptr;
}

// With three arguments, positions 1 to 3 are read, while 0 and 4 give null.
Reference* ArgumentAt(const QORListPtrQORNamingReference& arguments, int position) {
  return position >= 1 && position <= arguments.Size() ? arguments[position] : nullptr;
}

ReferenceHandle MakeAtom(const QORUnicodeString& text) { return QORMake<QORNamingAtom>(text); }

ReferenceHandle MakeList(const QORUnicodeString& label, const QORListPtrQORNamingReference& arguments) {
  return QORMake<QORNamingEtiquette>(QORNamingPrintable(label), arguments);
}

// The null test comes first because AsList answers null for an atom too, and the two cases raise
// different errors.
const QORNamingEtiquette& RequireList(const Reference* reference, const wchar_t* nullName, std::source_location where) {
  if (!reference) QORMfRaiseNull(nullName, where);
  const QORNamingEtiquette* list = AsList(reference);
  if (!list) QORMfRaiseInternal(L"Journaling String not a QORINamingReference", where);
  return *list;
}

}  // namespace QORMfJN
