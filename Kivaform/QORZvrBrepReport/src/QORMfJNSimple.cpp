// The simplest references: "None", the propagation reference, the ratio of a label and the labelled list
// of references.

#include <cwchar>

#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/QORZvrBrepReport/QORMfJNServices.h"
#include "Kivaform/QORZvrBrepReport/src/QORMfJNReading.h"

using namespace QORMfJN;

namespace {

/// What a label's tail yields when it does not convert.
constexpr double kDefaultRatio = 0.5;

}  // namespace

QORNamingReference_var QORMfJNServices::GetNoneNamingReference() { return MakeAtom(strMfSuperBRepNone); }

// The name travels as the text of a single atom inside the labelled list, where
// DecodePropagationNamingReference reads it back. The local handle keeps the atom alive until the
// list has taken its own reference.
QORNamingReference_var QORMfJNServices::GetPropagationNamingReference(const QORUnicodeString& name) {
  const ReferenceHandle atom = MakeAtom(name);
  return MakeList(strMfPropagation, {atom.Get()});
}

int QORMfJNServices::DecodePropagationNamingReference(QORNamingReference* reference, QORUnicodeString& name) {
  if (!reference) QORMfRaiseNull(L"propagationNamingReference");
  const Arguments arguments = ArgumentsOf(&RequireList(reference, L"propagationNamingReference"));
  if (!arguments) QORMfRaiseNull(L"ListNamingReference");
  // Exactly one argument is accepted, which makes the read of position 1 below valid. The name is
  // written last, so a raise leaves the caller's value as it was.
  if (arguments->Size() != 1)
    QORMfRaiseInternal(L"invalid nb of argument for SuperBRep Propagation Journaling Structure");
  Reference* propagation = (*arguments)[1];
  if (!propagation) QORMfRaiseNull(L"PropagationNamingReference");
  name = TextOf(*propagation);
  return 1;
}

// Reads the number behind the underscore of the label: "R_0.25" has its underscore at 1, the tail
// starts at 2 and the result is 0.25.
double QORMfJNServices::GetRatioFromNamingReference(QORNamingReference* reference) {
  if (!reference) QORMfRaiseNull(L"namingReference");
  // Only a labelled list has a label; an atom is refused rather than read as one.
  const QORUnicodeString label = RequireLabel(RequireList(reference, L"namingReference"));
  const int underscore = label.Search(QORUnicodeString(L"_"));
  // Refuses a label without an underscore and one that ends with it: for "R_" the tail would start
  // at 2, which is the length.
  if (underscore < 0 || underscore + 1 >= label.GetLengthInChar()) QORMfRaiseInternal(L"Invalid Naming Syntax");
  double ratio = kDefaultRatio;
  // A failed conversion writes nothing, so a label such as "R_x" returns the default of 0.5
  // instead of raising.
  std::swscanf(label.c_str() + underscore + 1, L"%le", &ratio);
  return ratio;
}

QORNamingReference_var QORMfJNServices::GetListOfNamingRefNamingReference(const QORUnicodeString& label,
                                                                          QORListPtrQORNamingReference& references) {
  constexpr QORTrail trail{"QORMfJNServices::GetListOfNamingRefNamingReference"};
  try {
    QORNamingReference_var list = MakeList(label, references);
    if (!list) trail.Leave(91502);
    return list;
  } catch (const QORThrown& thrown) {
    // Anything but a QORError goes on to the caller. A QORError ends here: it leaves its
    // breadcrumb, is flushed and becomes an empty handle, which the caller has to test for.
    if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
    trail.Leave(91599);
    thrown.Flush();
    return {};
  }
}
