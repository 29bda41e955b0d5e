// References of B-rep accesses: the writer, the atoms of the symbolic-link resolve mode, the characteristic
// sub-element reference of an access, and the reader.

#include <cwchar>

#include "Host/Modeler/BRepFeatures/QORMfBRepVersions.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/QORZvrBrepReport/QORMfJNServices.h"
#include "Kivaform/QORZvrBrepReport/src/QORMfJNReading.h"

using namespace QORMfJN;

namespace {

constexpr int kMalformedCode = -9012;
constexpr int kAcceptedVersionCode = 15;
/// The only version number an access reference may carry; any other reads as unknown.
constexpr double kAcceptedVersionNumber = 15.0;

/// The "Selection_" label of each element type that has one, indexed by element type.
const QORUnicodeString* const kSelectionLabels[] = {&strSelRSur,        &strSelREdge,         &strSelFVertex,
                                                    &strSelBorderREdge, &strSelBorderFVertex, &strSelWireREdge,
                                                    &strSelWireFVertex};

// Compares texts, not addresses, so a label read from a reference matches although it is another
// string object.
bool IsSelectionLabel(const QORUnicodeString& label) {
  for (const QORUnicodeString* selection : kSelectionLabels)
    if (label == *selection) return true;
  return false;
}

/// A featurize word and the bit it stands for.
struct ModeWord {
  const QORUnicodeString* word;
  std::uint32_t bit;
};

// Used by the reader alone, one word to one bit. A word added to the writer needs a row here,
// otherwise the reader ignores it without an error.
const ModeWord kModeWords[] = {
    {&strSelFunctional, MfFunctionalFeaturization},
    {&strSelDynamic, MfDynamicFeatureSupport},
    {&strSelSameTool, MfInSameToolFeatureSupport},
    {&strSelLast, MfLastFeatureSupport},
    {&strSelInitial, MfInitialFeatureSupport},
    {&strSelKoNoConnexResult, MfKoNoConnexResult},
    {&strSelMonoFond, MfMonoFond},
};

/// The characteristic sub-element of a label and its letter; null for any other label.
const QORUnicodeString* CharacteristicLetter(const QORUnicodeString& label) {
  // These pairs mirror those of GetBRepAccessSubElemNamingReference; a pair changed on one side
  // only would no longer survive writing and reading back.
  if (label == strSelAxis) return &MfLabelAxisExtension;
  if (label == strSelExtremity) return &MfLabelExtremityExtension;
  if (label == strSelPlanarSubElement) return &MfLabelPlanarSubElementExtension;
  return nullptr;
}

/// The characters after the first `prefix` of a numbered atom, raising when there are none.
QORUnicodeString NumberTail(const QORUnicodeString& text, int prefixAt) {
  // Exactly one character is skipped from the place where the prefix was found. For a text of
  // three characters with the prefix at 0, the tail is the two characters from position 1; for a
  // text of one character, 1 >= 1 raises.
  if (prefixAt + 1 >= text.GetLengthInChar()) QORMfRaiseInternal(L"Invalid Naming Syntax");
  return text.SubString(prefixAt + 1, text.GetLengthInChar() - prefixAt - 1);
}

int IntegerOf(const QORUnicodeString& tail) {
  // The value stays 0 when the tail does not begin with a number, and whatever follows the digits
  // is ignored: "12x" gives 12.
  int value = 0;
  std::swscanf(tail.c_str(), L"%d", &value);
  return value;
}

double AccessVersionOf(const QORUnicodeString& tail) {
  double number = 0.0;
  // The tail must start with a number and that number must be 15: "15" is accepted, "14" and a
  // text without digits both read as unknown. The l in the format is needed because the target is
  // a double.
  if (std::swscanf(tail.c_str(), L"%le", &number) == 1 && number == kAcceptedVersionNumber) {
    QORSysBftier(kAcceptedVersionCode,
                 "QORMfJNServices::DecodeMfNamingReference BRepAccessVersion non autorisee mais on assume le passe", 0);
    return BRepAccessVersion_KVL15;
  }
  return BRepAccessVersion_UNKNOWN;
}

/// What the optional atoms of an access reference carry.
struct AccessOptions {
  // The initial values are what a reference without the matching atom reads as, which lets the
  // writer leave out a view of 0.
  std::uint32_t mode = 0;
  int view = 0;
  double version = BRepAccessVersion_UNKNOWN;
  int level = 0;
};

/// Reads one optional atom: a mode word, or a view, version or level number. Other texts are ignored.
void ReadOptionalAtom(const QORUnicodeString& text, AccessOptions& options) {
  // Whole mode words are compared before the prefixes are searched, since Search accepts a prefix
  // anywhere in the text and could find one inside a mode word.
  for (const ModeWord& word : kModeWords) {
    if (text != *word.word) continue;
    // Mode bits add up over the atoms of a reference, whereas a repeated view, version or level
    // replaces the one before.
    options.mode |= word.bit;
    return;
  }
  if (const int at = text.Search(strSelNumVue); at >= 0)
    options.view = IntegerOf(NumberTail(text, at));
  else if (const int at = text.Search(strSelNumVersion); at >= 0)
    options.version = AccessVersionOf(NumberTail(text, at));
  else if (const int at = text.Search(strSelRZLLevel); at >= 0)
    options.level = IntegerOf(NumberTail(text, at));
}

}  // namespace

// Builds a list under the selection label whose arguments are the generic-naming reference, the
// scope, the mode words, the view if it is not 0, the version and the level.
// DecodeMfNamingReference relies on the first two positions and accepts the rest in any order from
// the third on.
QORNamingReference_var QORMfJNServices::GetBRepAccessNamingReference(QORNamingReference* gnReference,
                                                                     QORMfBRepAccessElementType elementType,
                                                                     const QORISpecObject_var& scopeFeature,
                                                                     std::uint32_t mode, int view, double version,
                                                                     int level) {
  if (!gnReference) QORMfRaiseNull(L"GNNamingReference");
  if (!scopeFeature) QORMfRaiseNull(L"ScopeAccess");
  // Only faces, edges and vertices have a label; an access of another element type has no reference.
  if (elementType < MfRSurElement || elementType > MfWireFVertexElement)
    QORMfRaiseInternal(L"invalid argument ElementType");
  // The element type is used directly as an index, so the range check must come first and the
  // table must keep the order of the enumeration.
  const QORUnicodeString& label = *kSelectionLabels[elementType];

  // These handles hold the new atoms while `arguments` carries bare pointers to them, so the list
  // must live until MakeList has run.
  QORList<ReferenceHandle> atoms;
  atoms.Append(GetSpecNamingReference(scopeFeature));
  GetSymbolicLinkResolveModeNamingReference(mode, atoms);
  // A view of 0 gets no atom and reads back as 0 by default. A view of 3 is written as the prefix
  // followed by "3".
  if (view != 0) atoms.Append(MakeAtom(strSelNumVue + QORUnicodeString::BuildFromNum(view, "%d")));
  // Written for every access, whatever the value. With %g a version of 15.0 becomes "15", the one
  // number that the reader accepts.
  atoms.Append(MakeAtom(strSelNumVersion + QORUnicodeString::BuildFromNum(version, "%g")));
  atoms.Append(MakeAtom(strSelRZLLevel + QORUnicodeString::BuildFromNum(level, "%d")));

  QORListPtrQORNamingReference arguments{gnReference};
  for (const ReferenceHandle& atom : atoms) arguments.Append(atom.Get());
  return MakeList(label, arguments);
}

// Appends to the list without clearing it, which is how the scope stays in front of the mode
// words. A word is written only when all the bits of its mask are set. Initial support wins over
// last support when the mode has both, so at most one of the two words is written.
void QORMfJNServices::GetSymbolicLinkResolveModeNamingReference(const std::uint32_t& mode,
                                                                QORList<QORNamingReference_var>& references) {
  const auto append = [&references](const QORUnicodeString& word) { references.Append(MakeAtom(word)); };
  if (HasEveryBit(mode, MfFunctionalFeaturization)) append(strSelFunctional);
  if (HasEveryBit(mode, MfInitialFeatureSupport))
    append(strSelInitial);
  else if (HasEveryBit(mode, MfLastFeatureSupport))
    append(strSelLast);
  if (HasEveryBit(mode, MfDynamicFeatureSupport)) append(strSelDynamic);
  if (HasEveryBit(mode, MfInSameToolFeatureSupport)) append(strSelSameTool);
}

// Wraps the reference in a list named after the sub-element. Any other letter is no error: the
// reference comes back unwrapped.
QORNamingReference_var QORMfJNServices::GetBRepAccessSubElemNamingReference(QORNamingReference* gnReference,
                                                                            const QORUnicodeString& letter) {
  if (!gnReference) QORMfRaiseNull(L"GNNamingReference");
  if (letter == MfLabelAxisExtension) return MakeList(strSelAxis, {gnReference});
  if (letter == MfLabelExtremityExtension) return MakeList(strSelExtremity, {gnReference});
  if (letter == MfLabelPlanarSubElementExtension) return MakeList(strSelPlanarSubElement, {gnReference});
  return QORNamingReference_var(gnReference);
}

// Answers 1 for an access with its scope, 2 when there is only a generic-naming reference, and 0
// for a malformed one. Null input and an outermost reference that is not a labelled list raise
// instead. The two references handed back are bare pointers taken from the input without a handle
// of their own, so the caller must keep the input alive while using them.
int QORMfJNServices::DecodeMfNamingReference(QORNamingReference* reference, QORNamingReference*& gnReference,
                                             QORUnicodeString& label, int& isSubElement, QORUnicodeString& extension,
                                             QORNamingReference*& scopeReference, std::uint32_t& mode, int& view,
                                             double& version, int& level) {
  if (!reference) QORMfRaiseNull(L"iMfNamingReference");
  // Every output gets its default first, so the early returns below leave no stale value from the
  // caller.
  gnReference = nullptr;
  isSubElement = 0;
  extension = QORUnicodeString();
  label = QORUnicodeString(L"old-KVL2");
  scopeReference = nullptr;
  mode = 0;
  view = 0;
  version = BRepAccessVersion_UNKNOWN;
  level = 0;

  const auto fail = [] {
    QORSysBftier(kMalformedCode, "QORMfJNServices::DecodeMfNamingReference(avec RZLLevel) erreur", 0);
    return 0;
  };
  const QORUnicodeString outerLabel = RequireLabel(RequireList(reference, L"iMfNamingReference"));
  QORNamingReference* current = reference;
  // Assumes a plain reference; a characteristic label then replaces the letter and moves `current`
  // one level down, to the wrapped reference.
  extension = MfLabelBRepExtension;
  if (const QORUnicodeString* letter = CharacteristicLetter(outerLabel)) {
    const Arguments arguments = ArgumentsOf(reference);
    if (!arguments) QORMfRaiseNull(L"ListNamingReference0");
    current = ArgumentAt(*arguments, 1);
    isSubElement = 1;
    extension = *letter;
  }
  // A nested reference that is missing or no labelled list fails the decode.
  const QORNamingEtiquette* list = AsList(current);
  if (!list) return fail();
  const QORUnicodeString selection = RequireLabel(*list);
  if (!IsSelectionLabel(selection)) {
    // Without a selection label the whole list is taken as the generic-naming reference, not its
    // first argument, and the label keeps its default.
    gnReference = current;
    return 2;
  }
  const Arguments arguments = ArgumentsOf(current);
  if (!arguments || arguments->Size() <= 0) return fail();
  gnReference = (*arguments)[1];
  label = selection;
  // One argument is a selection without a scope: the label is already set, but the answer is 2 and
  // the options keep their defaults.
  if (arguments->Size() == 1) return 2;
  scopeReference = (*arguments)[2];
  AccessOptions options;
  // Positions count from 1, and the first two are the generic-naming reference and the scope. Null
  // atoms are skipped, and an atom of unknown text does not make the decode fail.
  for (int position = 3; position <= arguments->Size(); ++position)
    if (QORNamingReference* atom = (*arguments)[position]) ReadOptionalAtom(TextOf(*atom), options);
  mode = options.mode;
  view = options.view;
  version = options.version;
  level = options.level;
  return 1;
}
