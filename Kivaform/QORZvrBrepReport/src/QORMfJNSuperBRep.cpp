// References of super B-reps: the whole reference and its "Inits" and "Secours" lists.

#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/QORZvrBrepReport/QORMfJNServices.h"
#include "Kivaform/QORZvrBrepReport/src/QORMfJNReading.h"

using namespace QORMfJN;

namespace {

// The initial, propagation, inits and secours references, in that order. Decoding demands all
// four, although the writer can produce fewer.
constexpr int kSuperBRepParts = 4;

/// The arguments of a list reference of a super B-rep: raises for a null reference (`nullName`), one that
/// is no labelled list or has another label, and for a list without arguments (`empty`).
Arguments RequireSuperBRepList(QORNamingReference* reference, const wchar_t* nullName, const QORUnicodeString& label,
                               const wchar_t* empty) {
  // The checks run from the outside in: kind of node, label, presence of arguments, then their
  // number. Callers can therefore read position 1 without testing the size again, but a single
  // argument may still be null.
  const QORNamingEtiquette& list = RequireList(reference, nullName);
  if (RequireLabel(list) != label) QORMfRaiseInternal(L"not a Init of superBRep Feature");
  Arguments arguments = list.GetArgument();
  if (!arguments) QORMfRaiseNull(L"ListNamingReference");
  if (arguments->IsEmpty()) QORMfRaiseInternal(empty);
  return arguments;
}

}  // namespace

QORNamingReference_var QORMfJNServices::GetSuperBRepFeatureNamingReference(QORNamingReference* initial,
                                                                           QORNamingReference* propagation,
                                                                           QORNamingReference* inits,
                                                                           QORNamingReference* secours) {
  if (!initial) QORMfRaiseNull(L"initialBrepNamingReference");
  QORListPtrQORNamingReference arguments{initial};
  // A null part is skipped, not replaced by a placeholder, so later parts move up: initial and
  // secours alone make a list of two, which DecodeSuperBRepNamingReference refuses. A reference
  // meant to be decoded needs all four parts.
  for (QORNamingReference* part : {propagation, inits, secours})
    if (part) arguments.Append(part);
  return MakeList(strMfSuperBRep, arguments);
}

QORNamingReference_var QORMfJNServices::GetSuperBRepInitsNamingReference(QORListPtrQORNamingReference& references) {
  return MakeList(strMfSuperBRepInits, references);
}

QORNamingReference_var QORMfJNServices::GetSuperBRepSecoursNamingReference(QORListPtrQORNamingReference& references) {
  return MakeList(strMfSuperBRepSecours, references);
}

// Writes a keyword in place of backup references. Every mode other than
// MfSBWithAutomaticSecoursInits becomes the "none" keyword, for which the decoder returns 0.
QORNamingReference_var QORMfJNServices::GetSuperBRepSecoursNamingReference(std::uint32_t backupMode) {
  const ReferenceHandle atom =
      MakeAtom(backupMode == MfSBWithAutomaticSecoursInits ? strMfSuperBRepWithAutomaticSecours : strMfSuperBRepNone);
  return MakeList(strMfSuperBRepSecours, {atom.Get()});
}

// The four outputs are assigned only after every check has passed, so a raise leaves them
// unchanged. They are raw pointers on which no reference is taken here, and an argument that is
// null is handed out as null.
int QORMfJNServices::DecodeSuperBRepNamingReference(QORNamingReference* reference, QORNamingReference*& initial,
                                                    QORNamingReference*& propagation, QORNamingReference*& inits,
                                                    QORNamingReference*& secours) {
  const QORNamingEtiquette& list = RequireList(reference, L"SuperBRepNamingReference");
  if (RequireLabel(list) != strMfSuperBRep) QORMfRaiseInternal(L"not a Super brep");
  const Arguments arguments = list.GetArgument();
  if (!arguments) QORMfRaiseNull(L"ListNamingReference");
  if (arguments->Size() != kSuperBRepParts)
    QORMfRaiseInternal(L"invalid nb of argument for SuperBRep Jorunaling Structure");
  initial = (*arguments)[1];
  propagation = (*arguments)[2];
  inits = (*arguments)[3];
  secours = (*arguments)[4];
  return 1;
}

// Returns 0 only for the "none" keyword. A result of 1 does not mean that features were found: the
// automatic keyword also gives 1 and adds nothing to the list.
int QORMfJNServices::DecodeSuperBRepInitsNamingReference(QORNamingReference* reference,
                                                         const QORINamingContext_var& context,
                                                         QORListValQORISpecObject_var& features, std::uint32_t) {
  const Arguments arguments =
      RequireSuperBRepList(reference, L"InitsNamingReference", strMfSuperBRepInits,
                           L"invalid nb of argument for SuperBReps Inits  Journaling Structure");
  // Keywords count only when they stand alone. In a list of two or more, each argument is taken as
  // the reference of a feature, whatever its text.
  if (arguments->Size() == 1) {
    QORNamingReference* only = (*arguments)[1];
    if (!only) QORMfRaiseNull(L"firstNamingReference");
    const QORUnicodeString text = TextOf(*only);
    if (text == strMfSuperBRepNone) return 0;
    if (text == strMfSuperBRepWithAutomaticSecondaryInits) return 1;
  }
  // Appends to the caller's list without emptying it, in the order of the arguments.
  for (QORNamingReference* initial : *arguments) features.Append(GetSpecLabel(initial, context));
  return 1;
}

// Follows the same scheme as the decoding of the inits, with its own automatic keyword and a null
// test on each reference.
int QORMfJNServices::DecodeSuperBRepSecoursNamingReference(QORNamingReference* reference,
                                                           const QORINamingContext_var& context,
                                                           QORListValQORISpecObject_var& features, std::uint32_t) {
  const Arguments arguments =
      RequireSuperBRepList(reference, L"SecoursNamingReference", strMfSuperBRepSecours,
                           L"invalid nb of argument for SuperBReps Secours  Journaling Structure");
  if (arguments->Size() == 1) {
    // A single null argument is not refused here; it falls through to the loop below, which raises
    // for it.
    if (QORNamingReference* only = (*arguments)[1]) {
      const QORUnicodeString text = TextOf(*only);
      if (text == strMfSuperBRepNone) return 0;
      if (text == strMfSuperBRepWithAutomaticSecours) return 1;
    }
  }
  for (QORNamingReference* backup : *arguments) {
    // Tested one by one, so features already appended stay in the list: with the second of three
    // null, the first has been added when this raises.
    if (!backup) QORMfRaiseNull(L"NamingReferenceI");
    features.Append(GetSpecLabel(backup, context));
  }
  return 1;
}
