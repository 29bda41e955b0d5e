// Naming references: building, reading and printing them, and their atoms and arguments.

#include "Host/Naming/QORNamingReference.h"

#include <string>

#include "Host/Runtime/QORMetaClass.h"

QOR_REGISTER(QORNamingPrintable).Base("QORBaseUnknown");
QOR_REGISTER(QORNamingReference).Base("QORBaseUnknown");
QOR_REGISTER(QORNamingAtom).Base("QORNamingReference");
QOR_REGISTER(QORNamingEtiquette).Base("QORNamingReference");

QORHandle<QORNamingPrintable> QORNamingAtom::PrintableName() const { return QORMake<QORNamingPrintable>(text_); }

QORNamingEtiquette::QORNamingEtiquette(const QORNamingPrintable& label, const QORListPtrQORNamingReference& arguments)
    : label_(label.GetPrintable()) {
  // Each pointer is put in a handle of this object, so the arguments no longer depend on the list
  // they came in.
  for (QORNamingReference* argument : arguments) arguments_.Append(QORHandle<QORNamingReference>(argument));
}

QORNamingEtiquette::~QORNamingEtiquette() = default;

QORHandle<QORNamingAtom> QORNamingEtiquette::GetType() const { return QORMake<QORNamingAtom>(label_); }

// The list is new and belongs to the caller, but it holds plain pointers to arguments whose
// handles stay here, so use it while this object lives.
std::unique_ptr<QORListPtrQORNamingReference> QORNamingEtiquette::GetArgument() const {
  auto copy = std::make_unique<QORListPtrQORNamingReference>();
  for (const auto& argument : arguments_) copy->Append(argument.Get());
  return copy;
}

// Prints the label, then the arguments in parentheses, each through its own PrintableName, so
// nesting prints itself. A null argument prints nothing but keeps its comma: a, null and b under F
// give F(a,,b).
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

namespace {

bool IsDelimiter(wchar_t c) { return c == L'(' || c == L')' || c == L','; }

/// Reads one reference from `at`; null when the text there is not one.
QORHandle<QORNamingReference> ReadReference(const std::wstring& text, std::size_t& at, int depth) {
  constexpr int kDeepest = 256;
  // The outermost reference has depth 0, so 257 nested levels can be read; the bound keeps a long
  // run of opening parentheses from exhausting the stack.
  if (depth > kDeepest) return {};
  const std::size_t start = at;
  while (at < text.size() && !IsDelimiter(text[at])) ++at;
  const std::wstring word = text.substr(start, at - start);
  if (at >= text.size() || text[at] != L'(') {
    // An atom needs at least one character, while an empty word before an opening parenthesis is
    // accepted as a label.
    if (word.empty()) return {};
    return QORMake<QORNamingAtom>(QORUnicodeString(word));
  }
  ++at;
  // These handles keep the arguments alive until the etiquette takes its own; the list of pointers
  // made from them further down holds nothing.
  QORList<QORHandle<QORNamingReference>> arguments;
  if (at < text.size() && text[at] == L')') {
    ++at;
  } else {
    // In F(a,b) the loop reads a, steps over the comma, reads b and ends after the parenthesis.
    // F(a fails because the text ends after an argument, and F(a,) because the last argument is an
    // empty word.
    for (;;) {
      QORHandle<QORNamingReference> argument = ReadReference(text, at, depth + 1);
      if (!argument || at >= text.size()) return {};
      arguments.Append(argument);
      if (text[at] == L')') {
        ++at;
        break;
      }
      if (text[at] != L',') return {};
      ++at;
    }
  }
  QORListPtrQORNamingReference pointers;
  for (const auto& argument : arguments) pointers.Append(argument.Get());
  return QORHandle<QORNamingReference>(new QORNamingEtiquette(QORNamingPrintable(QORUnicodeString(word)), pointers));
}

}  // namespace

QORHandle<QORNamingReference> QORNamingPrintable::BuildReference() const {
  const std::wstring& text = text_.Str();
  std::size_t at = 0;
  QORHandle<QORNamingReference> reference = ReadReference(text, at, 0);
  // The reference must use up the whole text: in a)b reading stops at index 1 of 3, so the answer
  // is null although an atom was read.
  if (at != text.size()) return {};
  return reference;
}
