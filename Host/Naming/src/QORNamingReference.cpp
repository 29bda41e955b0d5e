/*
 * Builds the printed form of naming references: an atom prints its text, an etiquette prints its
 * label followed by its arguments in parentheses, and each argument prints itself in turn, so
 * nested references come out as one nested text.
 */
#include "Host/Naming/QORNamingReference.h"

#include "Host/Runtime/QORMetaClass.h"

QOR_REGISTER(QORNamingPrintable).Base("QORBaseUnknown");
QOR_REGISTER(QORNamingReference).Base("QORBaseUnknown");
QOR_REGISTER(QORNamingAtom).Base("QORNamingReference");
QOR_REGISTER(QORNamingEtiquette).Base("QORNamingReference");

QORHandle<QORNamingPrintable> QORNamingAtom::PrintableName() const { return QORMake<QORNamingPrintable>(text_); }

QORNamingEtiquette::QORNamingEtiquette(const QORNamingPrintable& label, const QORListPtrQORNamingReference& arguments)
    : label_(label.GetPrintable()) {
  for (QORNamingReference* argument : arguments) arguments_.Append(QORHandle<QORNamingReference>(argument));
}

QORNamingEtiquette::~QORNamingEtiquette() = default;

QORHandle<QORNamingAtom> QORNamingEtiquette::GetType() const { return QORMake<QORNamingAtom>(label_); }

// The caller owns the new list but not the references in it: those stay held by arguments_.
std::unique_ptr<QORListPtrQORNamingReference> QORNamingEtiquette::GetArgument() const {
  auto copy = std::make_unique<QORListPtrQORNamingReference>();
  for (const auto& argument : arguments_) copy->Append(argument.Get());
  return copy;
}

// Label S with an atom a, an empty handle and an atom b gives S(a,,b): an empty argument keeps its
// comma and so its position. Without arguments the text is S().
QORHandle<QORNamingPrintable> QORNamingEtiquette::PrintableName() const {
  QORUnicodeString text = label_;
  text += QORUnicodeString(L"(");
  bool first = true;
  for (const auto& argument : arguments_) {
    if (!first) text += QORUnicodeString(L",");
    first = false;
    if (argument) text += argument->PrintableName()->GetPrintable();
  }
  text += QORUnicodeString(L")");
  return QORMake<QORNamingPrintable>(text);
}
