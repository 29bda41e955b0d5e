// References of B-rep features: the writer, the field atoms and the reader, the characteristic sub-element
// references, and the kind of an oldest-form reference.

#include <array>

#include "Host/Kernel/QORCell.h"
#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Host/Modeler/BRepFeatures/QORMfBRepVersions.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Naming/QORReportBRedge.h"
#include "Host/Naming/QORReportConnexityError.h"
#include "Host/Naming/QORReportFedge.h"
#include "Host/Naming/QORReportFsur.h"
#include "Host/Naming/QORReportIRedge.h"
#include "Host/Naming/QORReportRsur.h"
#include "Host/Naming/QORReportVertex.h"
#include "Host/Naming/QORReportWire.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/QORZvrBrepAccess/QORZvrBrepConfigTools.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"
#include "Kivaform/QORZvrBrepReport/QORMfJNServices.h"
#include "Kivaform/QORZvrBrepReport/src/QORMfJNReading.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"

using namespace QORMfJN;

namespace {

// The writer and the reader both pass this prefix, one to build the version name and the other to
// take it apart, so changing it makes existing references unreadable.
const QORUnicodeString kVersionPrefix(L"MFBRepVersion_");
const QORUnicodeString kOldestLabel(L"old-KVL2");
const QORUnicodeString kUnknownLabel(L"Unknown");

constexpr int kAccessReferenceCode = -9001;
constexpr int kMalformedCode = -9002;

/// The nine kinds of a B-rep feature reference that carry featurize atoms; "Domain" and "Volume" do not.
const QORUnicodeString* const kFeatureKinds[] = {&strMfFsur,    &strMfRsur,          &strMfFedge,
                                                 &strMfRedge,   &strMfBorderRedge,   &strMfWireRedge,
                                                 &strMfFvertex, &strMfBorderFvertex, &strMfWireFvertex};

// Serves here to recognise references of accesses, which this reader refuses. Holding addresses
// rather than copies matters: a copy made during start-up could read a string of another source
// file before it is constructed.
const QORUnicodeString* const kSelectionLabels[] = {&strSelRSur,        &strSelREdge,         &strSelFVertex,
                                                    &strSelBorderREdge, &strSelBorderFVertex, &strSelWireREdge,
                                                    &strSelWireFVertex};

const QORUnicodeString* const kIntersectionEdgeLabels[] = {
    &strMfStdIntersectionEdge, &strMfTgtIntersEdge,     &strMfTgtEdge,
    &strMfNotPropagEdge,       &strMfSngIntersEdge,     &strMfSngEdge,
    &strMfTgtFunctionalFEdge,  &strMfTgtFunctionalREdge};

/// Whether the text is one of the words of a table of the vocabulary, which holds them by address (other files
/// define them).
template <std::size_t N>
bool IsListedIn(const QORUnicodeString& text, const QORUnicodeString* const (&words)[N]) {
  // A linear comparison by text; N is deduced from the array, so a table can grow without any
  // count to adjust.
  for (const QORUnicodeString* word : words)
    if (text == *word) return true;
  return false;
}

/// A characteristic sub-element: its label and its extension letter.
struct Characteristic {
  const QORUnicodeString* label;
  const QORUnicodeString* letter;
};

const Characteristic* FindCharacteristic(const QORUnicodeString& label) {
  // The table is static, so the pointer returned stays valid after the call, as the reader needs
  // when it later takes the letter from it.
  static const Characteristic kCharacteristics[] = {{&strMfAxis, &MfLabelAxisExtension},
                                                    {&strMfPlanarSubElement, &MfLabelPlanarSubElementExtension},
                                                    {&strMfExtremity, &MfLabelExtremityExtension}};
  for (const Characteristic& characteristic : kCharacteristics)
    if (label == *characteristic.label) return &characteristic;
  return nullptr;
}

/// The word of a field that has a word for 0 only: absent for 1, a refusal for anything else.
struct OptionalAtom {
  // Each getter returns its own enumeration; bringing them all to int lets one table and one loop
  // serve all the fields.
  int (*read)(std::uint32_t);
  const QORUnicodeString* word;
  const wchar_t* invalid;
};

// The order of the rows is the order in which the atoms are written. Value 0 is the one with a
// word in every row, matching DecodeOneWord, which gives 0 for the word.
const OptionalAtom kOptionalAtoms[] = {
    {[](std::uint32_t mode) -> int { return QORMfBRepUtils::GetBRepResolutionType(mode); }, &strWithDynamicResolution,
     L"invalid argument resolutionType"},
    {[](std::uint32_t mode) -> int { return QORMfBRepUtils::GetBRepConnexityResultMode(mode); }, &strKoNoConnexResult,
     L"invalid argument ConnexResultMode"},
    {[](std::uint32_t mode) -> int { return QORMfBRepUtils::GetBRepFondType(mode); }, &strWithMonoFond,
     L"invalid argument FondType"},
    {[](std::uint32_t mode) -> int { return QORMfBRepUtils::GetBRepRerouteMode(mode); },
     &strBRepGeometricRerouteAuthorized, L"invalid argument of RerouteMode"},
    {[](std::uint32_t mode) -> int { return QORMfBRepUtils::GetBRepInverseMode(mode); }, &strBRepInversed,
     L"invalid argument of InverseMode"},
};

/// The word of a value among `words` (indexed by value), raising `invalid` outside them.
template <std::size_t N>
const QORUnicodeString& WordOf(int value, const std::array<const QORUnicodeString*, N>& words, const wchar_t* invalid) {
  // Both bounds are checked before the cast to an unsigned index. With two words, 0 and 1 are
  // accepted, while -1 and 2 raise the caller's message.
  if (value < 0 || value >= static_cast<int>(N)) QORMfRaiseInternal(invalid);
  return *words[static_cast<std::size_t>(value)];
}

// The position of a word is its value, here and in the two tables below. Swapping two words would
// change the meaning of references already written.
const std::array<const QORUnicodeString*, 2>& BuildTypeWords() {
  static const std::array<const QORUnicodeString*, 2> words{&strMfBRepWithTemporaryBody, &strMfBRepWithPermanentBody};
  return words;
}
const std::array<const QORUnicodeString*, 2>& BuildErrorWords() {
  static const std::array<const QORUnicodeString*, 2> words{&strMfBRepWithBuildError, &strMfBRepWithoutBuildError};
  return words;
}
// The writer and the reader share this table, as they do the one for build errors, so a word
// always maps back to the value it was written for.
const std::array<const QORUnicodeString*, 5>& SupportWords() {
  static const std::array<const QORUnicodeString*, 5> words{&strWithInitialFeatureSupport, &strWithLastFeatureSupport,
                                                            &strWithSelectingFeatureSupport,
                                                            &strWithDefaultFeatureSupport, &strWithoutFeatureSupport};
  return words;
}

/// The atoms after the generic-naming reference, in the order of the reference.
QORList<ReferenceHandle> FieldAtoms(std::uint32_t bodyMode, std::uint32_t mode, double version) {
  // The first two atoms must stay first: the reader expects the build type and the build error
  // right after the generic-naming reference and accepts the others in any order. Build type,
  // build error, support and version are written for every reference, so there are at least four
  // atoms; an invalid field raises before any list is returned.
  QORList<ReferenceHandle> atoms;
  atoms.Append(
      MakeAtom(WordOf(QORMfBRepUtils::GetBRepBuildType(mode), BuildTypeWords(), L"invalid argument BuildType")));
  atoms.Append(
      MakeAtom(WordOf(QORMfBRepUtils::GetBRepBuildError(mode), BuildErrorWords(), L"invalid argument BuildError")));
  atoms.Append(MakeAtom(
      WordOf(QORMfBRepUtils::GetBRepSupportType(mode), SupportWords(), L"invalid argument SuportFeatureType")));
  // A field of value 1 leaves no trace in the reference, 0 adds its word, and anything else raises
  // with the message of that row.
  for (const OptionalAtom& optional : kOptionalAtoms) {
    const int value = optional.read(mode);
    if (value == 0)
      atoms.Append(MakeAtom(*optional.word));
    else if (value != 1)
      QORMfRaiseInternal(optional.invalid);
  }
  // Mono-body is tested first, so a mode that has the bits of both gets just the mono-body word. A
  // mode with neither gets no atom.
  if ((bodyMode & MfSBWithMonoBody) == MfSBWithMonoBody)
    atoms.Append(MakeAtom(strMfSuperBRepWithMonoBody));
  else if ((bodyMode & MfSBWithMultiBody) == MfSBWithMultiBody)
    atoms.Append(MakeAtom(strMfSuperBRepWithMultiBody));
  QORUnicodeString versionName;
  // Only S_OK is accepted, so a version without a name raises rather than producing a reference
  // that could not be read back.
  if (QORZvrBrepConfigTools::GetNameFromBRepVersion(version, kVersionPrefix, versionName) != S_OK)
    QORMfRaiseInternal(L"invalid argument BRepVersion");
  atoms.Append(MakeAtom(versionName));
  return atoms;
}

/// The text of a field atom, raising for a null one.
QORUnicodeString AtomText(QORNamingReference* atom) {
  if (!atom) QORMfRaiseNull(L"namingReference");
  return TextOf(*atom);
}

/// A field of one word: 0 on the word (recognised), 1 on any other text.
template <class Field>
int DecodeOneWord(QORNamingReference* atom, const QORUnicodeString& word, Field& value) {
  // The value is written in both cases, unlike in DecodeWords: a text that is not the word sets it
  // to 1 and answers 0.
  const bool recognised = AtomText(atom) == word;
  value = static_cast<Field>(recognised ? 0 : 1);
  return recognised;
}

/// A field of several words, each standing for its index; other texts leave the value.
template <class Field, std::size_t N>
int DecodeWords(QORNamingReference* atom, const std::array<const QORUnicodeString*, N>& words, Field& value) {
  // A null atom raises here, so a caller that tolerates missing arguments has to test for null
  // first.
  const QORUnicodeString text = AtomText(atom);
  for (std::size_t index = 0; index < N; ++index) {
    if (text != *words[index]) continue;
    // The index becomes the value: with the support words, the third word gives 2.
    value = static_cast<Field>(index);
    return 1;
  }
  return 0;
}

/// The fields that the reader carries into the featurize word. The resolution type, reroute and inverse
/// modes are read but never carried.
struct DecodedFields {
  // These values stand when a reference has no atom for the field, and also when the reference is
  // read without looking inside.
  QORMfBRepSupportType support = MfDefaultSupportType;
  QORMfBRepBuildType buildType = MfTemporaryBodyType;
  QORMfBRepBuildError buildError = MfWithoutBuildErrorType;
  QORMfBRepFondType fond = MfMultiFondType;
  QORMfBRepConnexityResultMode connexity = MfNoConnexAcceptedMode;

  // Each setter is handed the same word and places one field in it. The reader starts that word at
  // 0, so nothing from the caller is mixed in.
  void Into(std::uint32_t& mode) const {
    QORMfBRepUtils::SetSupportFeaturizeMode(support, mode);
    QORMfBRepUtils::SetBuildTypeFeaturizeMode(buildType, mode);
    QORMfBRepUtils::SetBuildErrorFeaturizeMode(buildError, mode);
    QORMfBRepUtils::SetFondTypeFeaturizeMode(fond, mode);
    QORMfBRepUtils::SetConnexityResultModeFeaturizeMode(connexity, mode);
  }
};

/// Tries the decoders of an optional argument in the reader's order and answers 1 when one recognises it.
/// The fond and connexity decoders write whenever they are tried, so the last optional argument decides
/// them.
int DecodeOptionalArgument(QORNamingReference* argument, DecodedFields& fields, std::uint32_t& bodyMode,
                           double& version) {
  // Targets for three decoders that are called just to recognise their atoms. The values are
  // dropped, but the atoms must still be counted, since the reader refuses a reference with an
  // argument nobody recognises.
  QORMfBRepResolutionType resolution = MfStaticResolution;
  QORMfBRepRerouteMode reroute = MfGeometricRerouteForbiddenMode;
  QORMfBRepInverseMode inverse = MfNotInversedMode;
  // The chain stops at the first decoder that recognises the argument, so one argument counts at
  // most once and the decoders after it are not run.
  return QORMfJNServices::DecodeBRepSupportTypeNamingReference(argument, fields.support) ||
         QORMfJNServices::DecodeBRepResolutionTypeNamingReference(argument, resolution) ||
         QORMfJNServices::DecodeBRepFondTypeNamingReference(argument, fields.fond) ||
         QORMfJNServices::DecodeBRepConnexityResultModeNamingReference(argument, fields.connexity) ||
         QORMfJNServices::DecodeSuperBRepTypeNamingReference(argument, bodyMode) ||
         QORMfJNServices::DecodeBRepVersionNamingReference(argument, version) ||
         QORMfJNServices::DecodeBRepRerouteModeNamingReference(argument, reroute) ||
         QORMfJNServices::DecodeBRepInverseModeReference(argument, inverse);
}

/// What the reader finds in a reference of one of the nine kinds or in a bare generic-naming reference:
/// the result (0, 1 or 2), the generic-naming reference and, for the nine kinds, the kind label.
struct KindDecode {
  int result = 0;
  QORNamingReference* gnReference = nullptr;
  bool hasKind = false;
  QORUnicodeString kind;
};

// Counts the arguments it recognises and accepts the reference only when the count equals their
// number. The shortest one the writer makes has five: the generic-naming reference, build type and
// build error give 3, support and version bring it to 5, and the result is 1. With one unknown
// atom the count is 4 and the result 0.
KindDecode DecodeKindReference(QORNamingReference* current, DecodedFields& fields, std::uint32_t& bodyMode,
                               double& version) {
  KindDecode decoded;
  // A nested reference that is no labelled list is refused rather than read as one.
  const QORNamingEtiquette* list = AsList(current);
  if (!list) return decoded;
  const QORUnicodeString kind = RequireLabel(*list);
  if (!IsListedIn(kind, kFeatureKinds)) {
    // A list of any other label is itself the generic-naming reference; the result is 2 and no
    // kind is reported.
    decoded.result = 2;
    decoded.gnReference = current;
    return decoded;
  }
  const Arguments arguments = ArgumentsOf(current);
  if (!arguments) return decoded;
  const int count = arguments->Size();
  // Refusing 0 and 2 leaves either 1 argument or at least 3, which is what makes positions 2 and 3
  // readable in the branch below.
  if (count == 0 || count == 2) return decoded;
  decoded.gnReference = (*arguments)[1];
  int recognised = 0;
  if (count == 1) {
    // A kind around a bare generic-naming reference: it has a kind label but no fields, so the
    // answer is 2, not 1.
    decoded.result = 2;
  } else {
    QORNamingReference* buildType = (*arguments)[2];
    QORNamingReference* buildError = (*arguments)[3];
    // When one of the three is null the count stays at 0, and the loop can add at most the number
    // of arguments less 3, so the total cannot match and the reference is refused.
    if (decoded.gnReference && buildType && buildError)
      recognised = 1 + QORMfJNServices::DecodeBuildTypeNamingReference(buildType, fields.buildType) +
                   QORMfJNServices::DecodeBuildErrorNamingReference(buildError, fields.buildError);
    for (int position = 4; position <= count; ++position) {
      QORNamingReference* argument = (*arguments)[position];
      // A null argument is passed over without being counted, which by itself makes the reference
      // fail the comparison below.
      if (argument && DecodeOptionalArgument(argument, fields, bodyMode, version)) ++recognised;
    }
    if (recognised == count) decoded.result = 1;
  }
  // A refused reference reports no kind, so the reader keeps its default label. The generic-naming
  // reference found in the first position stays set even then.
  decoded.hasKind = decoded.result != 0;
  decoded.kind = kind;
  return decoded;
}

/// The label of the first argument of a characteristic sub-element reference, when it is a labelled list.
bool InnerLabel(const QORListPtrQORNamingReference& arguments, QORUnicodeString& label) {
  // Answers false without touching the label when the first argument is no labelled list, which
  // the caller takes as not being an access.
  const QORNamingEtiquette* first = AsList(ArgumentAt(arguments, 1));
  if (!first) return false;
  label = RequireLabel(*first, L"type2");
  return true;
}

/// The extension letter of a reference that the feature form reads without looking inside: intersection
/// B-reps, super B-reps and intersection edges; null for any other label.
const QORUnicodeString* OpaqueExtension(const QORUnicodeString& label) {
  // The reader asks this only for labels that are not characteristic, and then reports the letter
  // together with the outer label itself.
  if (label == strMfIntersectionBRep) return &MfLabelIntersectionBRepExtension;
  if (label == strMfSuperBRep) return &MfLabelSuperBRepExtension;
  if (IsListedIn(label, kIntersectionEdgeLabels)) return &MfLabelIntersectionEdgeExtension;
  return nullptr;
}

/// The first argument of a sub-element reference, raising for a list without arguments.
QORNamingReference* FirstArgument(QORNamingReference* reference) {
  const Arguments arguments = ArgumentsOf(reference);
  if (!arguments) QORMfRaiseNull(L"ListNamingReference");
  return ArgumentAt(*arguments, 1);
}

/// The cell to which a selector resolves first in a scope, null when none; dumped under the debug gate.
QORCell_var FirstResolvedCell(QORReportSelect& selector, QORBrpScope& scope) {
  // Asks the selector for its cells in the scope and keeps the first. No cells and a connexity
  // error both give a null cell; every other error reaches the caller.
  QORBrpGraph* graph = scope.GetGraph();
  // Checked before the try block, so this error goes straight to the caller without passing
  // through the handler below.
  if (!graph) QORMfRaiseInternal(L"scope not in graph");
  // The gate is read once, so the dump before the resolution and the one after it are either both
  // made or both left out.
  const bool traced = QORZvrBrepDump::Debug(ZVRDebug_ResolutionGN);
  try {
    if (traced) {
      QORMfTrace::trace << "*** Resolution GN *** ("
                        << "cells"
                        << ")";
      QORZvrBrepDump::DumpScope(&scope, 0, 1, 0);
      QORZvrBrepDump::DumpSelector(&selector, &scope, 0);
    }
    const auto cells = selector.GetBrep(&scope, graph);
    if (cells && traced) QORZvrBrepDump::DumpOBJS("cells", *cells);
    // The list counts from 1, so a size of at least 1 is needed for the first element. Further
    // cells are ignored.
    if (cells && cells->Size() >= 1) return QORCell_var(CellOf((*cells)[1]));
  } catch (const QORThrown& thrown) {
    if (thrown->IsAKindOf("QORReportConnexityError")) {
      // A connexity error means that the selection has no usable cell here. It is flushed because
      // it ends at this point, and the caller goes on with the kind for no cell.
      thrown.Flush();
      return {};
    }
    // Any one of the three debug gates is enough for the dump. The dump changes nothing about the
    // outcome, as the error is rethrown below with or without it.
    if (thrown->IsAKindOf("QORError") &&
        (QORZvrBrepDump::Debug(ZVRDebug_Error) || traced || QORZvrBrepDump::Debug(ZVRDebug_ResolutionGNKO))) {
      QORZvrBrepDump::DumpERR("Resolution BRep KO", thrown.Get());
      QORMfTrace::trace << QORMfTraceManip::comError;
      QORZvrBrepDump::DumpScope(&scope, 0, 1, 0);
      QORMfTrace::trace << QORMfTraceManip::comError;
      QORZvrBrepDump::DumpSelector(&selector, &scope, 0);
    }
    thrown.Rethrow();
  }
  return {};
}

/// The kind labels of one selection type: without a cell, on a vertex, on an edge, on any other cell.
struct KindsByCell {
  // One row of the table in KindFromSelection; the columns say which label to give for each
  // dimension of the resolved cell.
  const char* selectionType;
  const QORUnicodeString* noCell;
  const QORUnicodeString* vertex;
  const QORUnicodeString* edge;
  const QORUnicodeString* other;
};

/// The kind of an oldest-form reference from its selector and the first cell it resolves to.
QORUnicodeString KindFromSelection(QORReportSelect& selector, const QORCell_var& cell, QORBrpScope* scope) {
  // The rows are tried from top to bottom and the first type the selector is a kind of wins, so
  // the order counts if one type derives from another. For example, the first row gives strMfFsur
  // for a cell of dimension 2 and strMfWireRedge for one of dimension 1.
  static const KindsByCell kKinds[] = {
      {QORReportRsur::GetSelectType(), &strMfFsur, &strMfFsur, &strMfWireRedge, &strMfFsur},
      {QORReportFsur::GetSelectType(), &strMfFsur, &strMfFsur, &strMfWireRedge, &strMfFsur},
      {QORReportIRedge::GetSelectType(), &strMfFedge, &strMfWireFvertex, &strMfFedge, &strMfFedge},
      {QORReportFedge::GetSelectType(), &strMfFedge, &strMfWireFvertex, &strMfFedge, &strMfFedge},
      {QORReportBRedge::GetSelectType(), &strMfBorderRedge, &strMfBorderFvertex, &strMfBorderRedge, &strMfBorderRedge},
      {QORReportWire::GetSelectType(), &strMfWireRedge, &strMfWireRedge, &strMfWireRedge, &strMfWireRedge},
  };
  // Vertex selectors are handled before the table because the dimension alone cannot tell a wire
  // vertex from another vertex; that takes the body as well.
  if (selector.IsAKindOf(QORReportVertex::GetSelectType())) {
    // Unlike the types in the table, a vertex selector has no default kind, so without a cell the
    // label is the unknown one.
    if (!cell) return kUnknownLabel;
    if (cell->GetDimension() != 0) return strMfFvertex;
    // The body is null when there is no scope or when the object associated with the scope is not
    // a body.
    const QORBody_var body(scope ? dynamic_cast<QORBody*>(scope->GetAssociatedObject().Get()) : nullptr);
    return QORMfTopoServices::IsAWireVertex(cell, body) ? strMfWireFvertex : strMfFvertex;
  }
  for (const KindsByCell& kinds : kKinds) {
    if (!selector.IsAKindOf(kinds.selectionType)) continue;
    if (!cell) return *kinds.noCell;
    const short dimension = cell->GetDimension();
    // Dimension 0 is a vertex and 1 an edge; any other dimension takes the last column.
    return dimension == 0 ? *kinds.vertex : dimension == 1 ? *kinds.edge : *kinds.other;
  }
  return kUnknownLabel;
}

}  // namespace

// Builds a list under the given label from the generic-naming reference and the field atoms. The
// label is not checked here: the reader looks at the atoms only under one of the nine feature
// kinds, and under another label it treats the whole list as a generic-naming reference.
QORNamingReference_var QORMfJNServices::GetBRepNamingReference(
    QORNamingReference* gnReference, const QORINamingContext_var& context, const QORUnicodeString& label,
    const std::uint32_t& bodyMode, const std::uint32_t& featurizeMode, const double& version) {
  if (!gnReference) QORMfRaiseNull(L"GNNamingReference");
  if (!context) QORMfRaiseNull(L"namingContext");
  // The handles must live until MakeList has run, since `arguments` holds bare pointers to the
  // atoms. An invalid field raises here, before anything is assembled.
  const QORList<ReferenceHandle> atoms = FieldAtoms(bodyMode, featurizeMode, version);
  QORListPtrQORNamingReference arguments{gnReference};
  for (const ReferenceHandle& atom : atoms) arguments.Append(atom.Get());
  return MakeList(label, arguments);
}

// The letter selects the label of the wrapping list. An unknown letter is no error: the reference
// is returned as it came. The suffix counts for points on edges alone and is ignored for the other
// letters.
QORNamingReference_var QORMfJNServices::GetBRepSubElemNamingReference(QORNamingReference* gnReference,
                                                                      const QORUnicodeString& letter,
                                                                      const QORUnicodeString& suffix) {
  if (!gnReference) QORMfRaiseNull(L"GNNamingReference");
  QORUnicodeString label;
  if (letter == MfLabelAxisExtension)
    label = strMfAxis;
  else if (letter == MfLabelExtremityExtension)
    label = strMfExtremity;
  else if (letter == MfLabelPlanarSubElementExtension)
    label = strMfPlanarSubElement;
  else if (letter == MfLabelPointOnEdgeExtension)
    label = strMfPointOnEdge + suffix;
  else
    return QORNamingReference_var(gnReference);
  return MakeList(label, {gnReference});
}

QORNamingReference_var QORMfJNServices::GetBRepSubElemNamingReference(QORNamingReference* gnReference,
                                                                      const QORUnicodeString& letter) {
  // With an empty suffix, the label of a point on an edge is the bare word.
  return GetBRepSubElemNamingReference(gnReference, letter, QORUnicodeString());
}

// Reads one word more than BuildTypeWords offers the writer: strMfBRepWithoutBody gives 2, a value
// for which the writer raises. The first two words must keep the order of that table.
int QORMfJNServices::DecodeBuildTypeNamingReference(QORNamingReference* atom, QORMfBRepBuildType& value) {
  static const std::array<const QORUnicodeString*, 3> words{&strMfBRepWithTemporaryBody, &strMfBRepWithPermanentBody,
                                                            &strMfBRepWithoutBody};
  return DecodeWords(atom, words, value);
}

// Leaves the value alone when the word is not one of the two and answers 0, which makes the whole
// reference fail the count.
int QORMfJNServices::DecodeBuildErrorNamingReference(QORNamingReference* atom, QORMfBRepBuildError& value) {
  return DecodeWords(atom, BuildErrorWords(), value);
}

// Tried first on each optional argument; it leaves the value alone for other texts, so a support
// already read survives the arguments after it.
int QORMfJNServices::DecodeBRepSupportTypeNamingReference(QORNamingReference* atom, QORMfBRepSupportType& value) {
  return DecodeWords(atom, SupportWords(), value);
}

// Like the other one-word decoders, it sets the value to 1 when the text is a different one, so
// the answer has to be checked to know whether the word was there.
int QORMfJNServices::DecodeBRepResolutionTypeNamingReference(QORNamingReference* atom, QORMfBRepResolutionType& value) {
  return DecodeOneWord(atom, strWithDynamicResolution, value);
}

int QORMfJNServices::DecodeBRepConnexityResultModeNamingReference(QORNamingReference* atom,
                                                                  QORMfBRepConnexityResultMode& value) {
  return DecodeOneWord(atom, strKoNoConnexResult, value);
}

int QORMfJNServices::DecodeBRepFondTypeNamingReference(QORNamingReference* atom, QORMfBRepFondType& value) {
  return DecodeOneWord(atom, strWithMonoFond, value);
}

int QORMfJNServices::DecodeBRepRerouteModeNamingReference(QORNamingReference* atom, QORMfBRepRerouteMode& value) {
  return DecodeOneWord(atom, strBRepGeometricRerouteAuthorized, value);
}

int QORMfJNServices::DecodeBRepInverseModeReference(QORNamingReference* atom, QORMfBRepInverseMode& value) {
  return DecodeOneWord(atom, strBRepInversed, value);
}

// Adds bits to the mode instead of replacing it, so the caller has to start from a known value.
// The reader sets MfSimpleBRep before it decodes.
int QORMfJNServices::DecodeSuperBRepTypeNamingReference(QORNamingReference* atom, std::uint32_t& bodyMode) {
  const QORUnicodeString text = AtomText(atom);
  if (text == strMfSuperBRepWithMonoBody) {
    bodyMode |= MfSBWithMonoBody;
    return 1;
  }
  if (text == strMfSuperBRepWithMultiBody) {
    bodyMode |= MfSBWithMultiBody;
    return 1;
  }
  return 0;
}

int QORMfJNServices::DecodeBRepVersionNamingReference(QORNamingReference* atom, double& version) {
  // The comparison turns the result code into 1 or 0: S_OK alone counts as recognised.
  return QORZvrBrepConfigTools::GetBRepVersionFromName(kVersionPrefix, AtomText(atom), version) == S_OK;
}

// Answers 1 for a fully read feature reference or an opaque one, 2 when there is no more than a
// generic-naming reference, perhaps with its kind, and 0 when refused. Null input and an outermost
// reference that is no labelled list raise. The reference handed back is a bare pointer taken from
// the input, so the input must be kept alive while it is used.
int QORMfJNServices::DecodeMfNamingReference(QORNamingReference* reference, QORNamingReference*& gnReference,
                                             QORUnicodeString& label, int& isSubElement, QORUnicodeString& extension,
                                             std::uint32_t& bodyMode, std::uint32_t& featurizeMode, double& version) {
  if (!reference) QORMfRaiseNull(L"MfNamingReference");
  // The defaults are set before anything is examined, so a refusal of an access reference leaves
  // the label, the modes and the version at them. The extension is not among them and is set
  // further down.
  gnReference = nullptr;
  isSubElement = 0;
  label = kOldestLabel;
  bodyMode = MfSimpleBRep;
  featurizeMode = 0;
  version = MFBRepVersion_UNKNOWN;
  DecodedFields fields;

  const QORUnicodeString outerLabel = RequireLabel(RequireList(reference, L"MfNamingReference"));
  const Characteristic* characteristic = FindCharacteristic(outerLabel);
  QORNamingReference* characteristicSupport = nullptr;
  if (characteristic) {
    const Arguments arguments = ArgumentsOf(reference);
    if (!arguments) QORMfRaiseNull(L"ListNamingReference2");
    QORUnicodeString innerLabel;
    // An access may be wrapped in a characteristic sub-element, so its label is looked for one
    // level down too; the branch below catches the unwrapped form. Both refusals return before the
    // featurize word is written.
    if (InnerLabel(*arguments, innerLabel) && IsListedIn(innerLabel, kSelectionLabels)) {
      QORSysBftier(kAccessReferenceCode, "QORMfJNServices::DecodeMfNamingReference(avec BRepVersion) erreur", 0);
      return 0;
    }
    // Kept aside for later, because a characteristic reference is decoded through what it wraps.
    characteristicSupport = ArgumentAt(*arguments, 1);
  } else if (IsListedIn(outerLabel, kSelectionLabels)) {
    QORSysBftier(kAccessReferenceCode, "QORMfJNServices::DecodeMfNamingReference(avec BRepVersion) erreur", 0);
    return 0;
  }

  int result = 0;
  // A characteristic label takes precedence, and the opaque labels are looked up only without one.
  // The opaque branch answers 1 but leaves the generic-naming reference null, so a caller must not
  // take 1 as a promise that there is one.
  if (const QORUnicodeString* opaque = characteristic ? nullptr : OpaqueExtension(outerLabel)) {
    isSubElement = 1;
    extension = *opaque;
    label = outerLabel;
    result = 1;
  } else {
    QORNamingReference* current = reference;
    // The letter of a plain reference, replaced below when the reference turns out to be a
    // wrapper.
    extension = MfLabelBRepExtension;
    if (characteristic) {
      current = characteristicSupport;
      isSubElement = 1;
      extension = *characteristic->letter;
    } else if (outerLabel.Search(strMfPointOnEdge) >= 0) {
      // The label was searched for the word instead of compared with it, because the writer may
      // have added a suffix to it.
      current = FirstArgument(reference);
      isSubElement = 1;
      extension = MfLabelPointOnEdgeExtension;
    }
    const KindDecode decoded = DecodeKindReference(current, fields, bodyMode, version);
    // Copied whatever the result, so it may be set although the answer is 0; the answer is what
    // tells whether to use it.
    gnReference = decoded.gnReference;
    if (decoded.hasKind) label = decoded.kind;
    result = decoded.result;
  }
  // Reached by both branches, so an opaque reference gets the default fields in its word, and so
  // does a refused one for the fields it did not supply.
  fields.Into(featurizeMode);
  if (result == 0) QORSysBftier(kMalformedCode, "QORMfJNServices::DecodeMfNamingReference(avec BRepVersion) erreur", 0);
  return result;
}

// Resolves the selector in the scope and derives the kind from the selector type and the dimension
// of the first cell.
void QORMfJNServices::GetBRepStrTypeKVL2(QORReportSelect* selector, QORBrpScope* scope, QORUnicodeString& label) {
  if (!selector) QORMfRaiseNull(L"Selector");
  // Set before the resolution, so the label already reads as unknown if the resolution raises.
  label = kUnknownLabel;
  // Without a scope nothing is resolved and the kind rests on the selector type alone: a selector
  // of the first row gives strMfFsur, while a vertex selector stays unknown.
  const QORCell_var cell = scope ? FirstResolvedCell(*selector, *scope) : QORCell_var();
  label = KindFromSelection(*selector, cell, scope);
}
