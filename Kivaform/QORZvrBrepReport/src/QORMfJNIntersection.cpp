// References of intersection edges and intersection B-reps.

#include "Host/Modeler/BRepFeatures/QORMfBRepVersions.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/QORZvrBrepAccess/QORIMfIntersectionEdge.h"
#include "Kivaform/QORZvrBrepAccess/QORMfIntersectEdgeServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepFLAGS.h"
#include "Kivaform/QORZvrBrepReport/QORMfJNServices.h"
#include "Kivaform/QORZvrBrepReport/src/QORMfJNReading.h"

using namespace QORMfJN;
using Edge = QORIMfIntersectionEdge;
using EdgeServices = QORMfIntersectEdgeServices;

namespace {

/// A word and the number it stands for.
struct NumberedWord {
  int value;
  // Held by address: filling the tables does not read the strings, so it does not matter whether
  // they have been constructed yet.
  const QORUnicodeString* word;
};

// The writer goes from value to word and the reader from word to value through this one table, so
// a mode added here is known to both. A mode without a row can be neither written nor read.
const NumberedWord kResolutionModes[] = {
    {Edge::GeneratedEdges, &strMfResolutionMode_GeneratedEdges},
    {Edge::ListAgainstList, &strMfResolutionMode_ListAgainstList},
    {Edge::ListAgainstCurrent, &strMfResolutionMode_ListAgainstCurrent},
    {Edge::FreeEdges, &strMfResolutionMode_FreeEdges},
    {Edge::Application, &strMfResolutionMode_Application},
};

const NumberedWord kTangentModes[] = {
    {Edge::MfTangentPropagationMode_Standard, &strMfTangentPropagationMode_Standard},
    {Edge::MfTangentPropagationMode_Fillet, &strMfTangentPropagationMode_Fillet},
};

/// The labels that the reader accepts; type 3 has two. The writer chooses between those of type 3 by switch.
const NumberedWord kEdgeLabels[] = {
    {Edge::IntersectionEdge, &strMfStdIntersectionEdge},
    {Edge::TgtIntersEdge, &strMfTgtIntersEdge},
    {Edge::TgtEdge, &strMfTgtEdge},
    {Edge::NotPropagEdge, &strMfNotPropagEdge},
    {Edge::NotPropagEdge, &strMfSngIntersEdge},
    {Edge::SngEdge, &strMfSngEdge},
    {Edge::TgtFunctionalFEdge, &strMfTgtFunctionalFEdge},
    {Edge::TgtFunctionalREdge, &strMfTgtFunctionalREdge},
};

// Returns the word of the first row with this value. For a value with two rows the second is never
// reached, which is why `EdgeLabel` deals with `NotPropagEdge` before it calls this.
template <std::size_t N>
const QORUnicodeString* WordOfValue(int value, const NumberedWord (&words)[N]) {
  for (const NumberedWord& word : words)
    if (word.value == value) return word.word;
  return nullptr;
}

// The inverse lookup, by exact text. `value` is written only on a match, so a failed lookup leaves
// the caller's variable as it was.
template <std::size_t N>
bool ValueOfWord(const QORUnicodeString& text, const NumberedWord (&words)[N], int& value) {
  for (const NumberedWord& word : words) {
    if (text != *word.word) continue;
    value = word.value;
    return true;
  }
  return false;
}

// This test and the two below decide which optional parts a reference has. Writer and reader both
// call them; if one side used another condition, all later positions would be read shifted.
bool HasTangentAtom(int type) {
  return EdgeServices::IsThisIEContinueC1(type) || EdgeServices::IsThisIEFunctional(type);
}

bool HasApplicativeOperator(int type, int mode) { return type == Edge::IntersectionEdge && mode == Edge::Application; }

bool HasInitialEdges(int type) { return EdgeServices::IsThisOwningInit(type, 0); }

/// The label of an edge type; null for a type without one.
const QORUnicodeString* EdgeLabel(int type) {
  // The setting is read on each call and affects writing only. The reader maps both labels to
  // `NotPropagEdge`, so references written under either setting decode alike.
  if (type == Edge::NotPropagEdge)
    return QORMfBRepFLAGS::SEMANTIC_EDGE_NAMING_SINGLE() != 0 ? &strMfSngIntersEdge : &strMfNotPropagEdge;
  return WordOfValue(type, kEdgeLabels);
}

/// An atom of a number's word, inside a frame: null with the breadcrumb `invalid` for a number without a
/// word, with `caught` for a host error.
template <class Word>
QORNamingReference_var WordAtom(const char* text, int invalid, int caught, Word&& word) {
  const QORTrail trail{text};
  try {
    QORUnicodeString found;
    // `word` fills `found` and returns true, or returns false for a number it does not know; no
    // atom is made in that case.
    if (!word(found)) return trail.Leave(invalid), QORNamingReference_var();
    return MakeAtom(found);
  } catch (const QORThrown& thrown) {
    if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
    trail.Leave(caught);
    thrown.Flush();
    return {};
  }
}

/// The checks of one position of an intersection-edge reference, each failing with its own code: `base`
/// when the position is missing, `base + 1` when it holds null, `base + 2` when it is of the wrong kind.
class PositionReader {
 public:
  // Keeps a reference, not a copy: the argument list must outlive the reader.
  explicit PositionReader(const QORListPtrQORNamingReference& arguments) : arguments_(arguments) {}

  /// The text of the atom at `position`; 0 or the failing code.
  int Atom(int position, int base, QORUnicodeString& text) const {
    // Positions count from 1, so position 3 needs a size of at least 3. With base 8030 and two
    // arguments the result is 8030. The size is tested before the list is indexed.
    if (arguments_.Size() < position) return base;
    QORNamingReference* atom = arguments_[position];
    if (!atom) return base + 1;
    if (!IsAtom(atom)) return base + 2;
    // `text` is written only once all checks have passed.
    text = TextOf(*atom);
    return 0;
  }

  /// The arguments of the labelled list `label` at `position`; 0 or the failing code, `base + 3` for a list
  /// without label, `base + 4` for another label, `base + 5` for no argument list.
  int List(int position, int base, const QORUnicodeString& label, Arguments& members) const {
    if (arguments_.Size() < position) return base;
    QORNamingReference* reference = arguments_[position];
    if (!reference) return base + 1;
    const QORNamingEtiquette* list = AsList(reference);
    if (!list) return base + 2;
    // The label is read only after this test has shown that there is one.
    if (!list->GetType()) return base + 3;
    if (LabelOf(*list) != label) return base + 4;
    members = list->GetArgument();
    // `members` is tested before use, so a caller that gets 0 may dereference it.
    return members ? 0 : base + 5;
  }

 private:
  const QORListPtrQORNamingReference& arguments_;
};

/// The outputs of the reader.
struct EdgeDefinition {
  // The fields refer to the caller's own variables. What was read before a failing check stays
  // there, so after a failure the outputs can be partly filled.
  int& type;
  int& resolutionMode;
  int& version;
  int& tangentMode;
  QORListValQORISpecObject_var& firstOperands;
  QORListValQORISpecObject_var& secondOperands;
  QORISpecObject_var& applicativeOperator;
  QORListPtrQORNamingReference& initialEdges;
};

/// Reads a list of feature atoms at `position` into `features`; 0 or the failing code (`base + 6` when a
/// feature is not found).
int ReadOperands(const PositionReader& reader, int position, int base, const QORUnicodeString& label,
                 const QORINamingContext_var& context, QORListValQORISpecObject_var& features) {
  Arguments members;
  if (const int code = reader.List(position, base, label, members)) return code;
  // The called method leaves its own code first, and the caller then leaves `base + 6`. A first
  // operand that is not found therefore gives 8104 followed by 8046.
  return QORMfJNServices::GetListOfSpecFromNamingReferenceSpec(*members, context, features) ? 0 : base + 6;
}

int ReadApplicativeOperator(const PositionReader& reader, int position, const QORINamingContext_var& context,
                            QORISpecObject_var& applicativeOperator) {
  // Read into a local list first, so that the output is set only when there is exactly one
  // feature.
  QORListValQORISpecObject_var features;
  if (const int code = ReadOperands(reader, position, 8060, strMfApplicativeResolveOperator, context, features))
    return code;
  // Continues the numbering of base 8060: the list checks take 8060 to 8065, a feature that is not
  // found 8066, and a wrong count 8067.
  if (features.Size() != 1) return 8067;
  applicativeOperator = features[1];
  return 0;
}

int ReadInitialEdges(const PositionReader& reader, int position, QORListPtrQORNamingReference& initialEdges) {
  Arguments members;
  if (const int code = reader.List(position, 8070, strMfListeDesInits, members)) return code;
  // An edge type that has initial edges must name at least one; the list may be present but not
  // empty.
  if (members->IsEmpty()) return 8076;
  for (QORNamingReference* edge : *members) {
    if (!edge) return 8077;
    // Appends the pointers found in the reference, without copying the edges. Those ahead of a
    // null entry remain in the list when 8077 is returned.
    initialEdges.Append(edge);
  }
  return 0;
}

/// Reads the reference into the definition; 0 on success, else the code of the first failing check.
int ReadEdge(QORNamingReference* reference, const QORINamingContext_var& context, const EdgeDefinition& edge) {
  if (!reference) return 8001;
  const QORNamingEtiquette* list = AsList(reference);
  if (!list) return 8002;
  if (!list->GetType()) return 8003;
  // The type comes from the label and has to be known before the arguments are read, because it
  // decides which optional positions exist.
  if (!ValueOfWord(LabelOf(*list), kEdgeLabels, edge.type)) return 8004;
  const Arguments arguments = list->GetArgument();
  if (!arguments) return 8005;
  const PositionReader reader(*arguments);

  QORUnicodeString text;
  if (const int code = reader.Atom(1, 8010, text)) return code;
  // The codes follow on from those of the position: 8010 to 8012 come from `Atom`, and 8013 means
  // an atom whose word is not in the table.
  if (!ValueOfWord(text, kResolutionModes, edge.resolutionMode)) return 8013;
  if (const int code = reader.Atom(2, 8020, text)) return code;
  if (EdgeServices::FromQORUnicodeStringToMfIEVersion(text, edge.version) != S_OK) return 8023;
  // From here positions depend on the type, so a counter replaces fixed numbers. Without a tangent
  // atom the operand lists are at 3 and 4 and the next optional part at 5; with one, they are at 4
  // and 5 and the next part at 6.
  int position = 3;
  if (HasTangentAtom(edge.type)) {
    if (const int code = reader.Atom(position++, 8030, text)) return code;
    if (!ValueOfWord(text, kTangentModes, edge.tangentMode)) return 8033;
  }
  // The two operand lists have the same form and differ by label, so lists in swapped order fail
  // with 8044 and are not read the wrong way round.
  if (const int code = ReadOperands(reader, position++, 8040, strMfListeFirstOperands, context, edge.firstOperands))
    return code;
  if (const int code = ReadOperands(reader, position++, 8050, strMfListeSecondOperands, context, edge.secondOperands))
    return code;
  // Relies on the type from the label and the mode from position 1, both already stored in `edge`
  // at this point.
  if (HasApplicativeOperator(edge.type, edge.resolutionMode))
    if (const int code = ReadApplicativeOperator(reader, position++, context, edge.applicativeOperator)) return code;
  if (HasInitialEdges(edge.type))
    if (const int code = ReadInitialEdges(reader, position++, edge.initialEdges)) return code;
  return 0;
}

}  // namespace

QORNamingReference_var QORMfJNServices::GetIntersectionEdgeResolutionModeNamingReference(int resolutionMode) {
  return WordAtom("QORMfJNServices::GetIntersectionEdgeResolutionModeNamingReference", 91101, 91199,
                  [resolutionMode](QORUnicodeString& word) {
                    // An unknown mode leaves `word` empty and returns false, which `WordAtom`
                    // turns into code 91101 and a null reference.
                    const QORUnicodeString* found = WordOfValue(resolutionMode, kResolutionModes);
                    if (found) word = *found;
                    return found != nullptr;
                  });
}

QORNamingReference_var QORMfJNServices::GetIntersectionEdgeVersionNamingReference(int version) {
  return WordAtom("QORMfJNServices::GetIntersectionEdgeVersionNamingReference", 91301, 91399,
                  [version](QORUnicodeString& word) {
                    // Versions have no table here: the edge services convert them, and the reader
                    // uses their opposite conversion.
                    return EdgeServices::FromMfIEVersionToQORUnicodeString(version, word) == S_OK;
                  });
}

QORNamingReference_var QORMfJNServices::GetIntersectionEdgePropagationModeNamingReference(int tangentMode) {
  return WordAtom("QORMfJNServices::GetIntersectionEdgePropagationModeNamingReference", 91201, 91299,
                  [tangentMode](QORUnicodeString& word) {
                    // Only the modes of `kTangentModes` have a word; any other number gives code
                    // 91201 and a null reference.
                    const QORUnicodeString* found = WordOfValue(tangentMode, kTangentModes);
                    if (found) word = *found;
                    return found != nullptr;
                  });
}

// Writes the parts in the order in which `ReadEdge` expects them: mode, version, tangent atom,
// first operands, second operands, applicative operator, initial edges. The three parts that
// depend on type or mode are left out altogether when they do not apply, with no placeholder. Any
// part that fails gives a null result and a code of its own.
QORNamingReference_var QORMfJNServices::GetIntersectionEdgeNamingReference(
    int type, int resolutionMode, int version, int tangentMode, const QORListValQORISpecObject_var& firstOperands,
    const QORListValQORISpecObject_var& secondOperands, QORListPtrQORNamingReference& initialEdges,
    const QORBaseUnknown_var& applicativeOperator) {
  constexpr QORTrail trail{"QORMfJNServices::GetIntersectionEdgeNamingReference"};
  try {
    // Owns the parts until the function returns; the argument list built further down holds bare
    // pointers to them.
    QORList<ReferenceHandle> parts;
    // Refuses a null part, so each step can build, test and store in one expression and still
    // leave its own code.
    const auto add = [&parts](ReferenceHandle part) {
      if (!part) return false;
      parts.Append(std::move(part));
      return true;
    };
    if (!add(GetIntersectionEdgeResolutionModeNamingReference(resolutionMode)))
      return trail.Leave(91001), QORNamingReference_var();
    if (!add(GetIntersectionEdgeVersionNamingReference(version))) return trail.Leave(91002), QORNamingReference_var();
    // The `&&` keeps `tangentMode` from being looked at for types without a tangent atom, so an
    // unknown value there does no harm to them.
    if (HasTangentAtom(type) && !add(GetIntersectionEdgePropagationModeNamingReference(tangentMode)))
      return trail.Leave(91003), QORNamingReference_var();
    if (!add(GetListOfSpecNamingReference(strMfListeFirstOperands, firstOperands)))
      return trail.Leave(91004), QORNamingReference_var();
    if (!add(GetListOfSpecNamingReference(strMfListeSecondOperands, secondOperands)))
      return trail.Leave(91005), QORNamingReference_var();
    // The single operator is wrapped in a list of one, the form that `ReadApplicativeOperator`
    // requires. When it does not convert to `QORISpecObject`, the list method leaves 91402 and
    // this step 91006.
    if (HasApplicativeOperator(type, resolutionMode) &&
        !add(GetListOfSpecNamingReference(strMfApplicativeResolveOperator,
                                          QORListValQORISpecObject_var{As<QORISpecObject>(applicativeOperator)})))
      return trail.Leave(91006), QORNamingReference_var();
    if (HasInitialEdges(type) && !add(GetListOfNamingRefNamingReference(strMfListeDesInits, initialEdges)))
      return trail.Leave(91007), QORNamingReference_var();
    const QORUnicodeString* label = EdgeLabel(type);
    // An unknown type is found only here, after the parts have been built, and gives 91010.
    if (!label) return trail.Leave(91010), QORNamingReference_var();
    QORListPtrQORNamingReference arguments;
    for (const ReferenceHandle& part : parts) arguments.Append(part.Get());
    QORNamingReference_var edge = GetListOfNamingRefNamingReference(*label, arguments);
    if (!edge) trail.Leave(91011);
    return edge;
  } catch (const QORThrown& thrown) {
    if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
    trail.Leave(91099);
    thrown.Flush();
    return {};
  }
}

// Returns 1 when the whole reference was read, else 0 with the code of the first failing check.
// Features and initial edges are appended, so entries already in the caller's lists stay in front
// of the decoded ones.
int QORMfJNServices::DecodeIntersectionEdgeNamingReference(
    QORNamingReference* reference, const QORINamingContext_var& context, int& type, int& resolutionMode,
    double& brepVersion, int& version, int& tangentMode, QORListValQORISpecObject_var& firstOperands,
    QORListValQORISpecObject_var& secondOperands, QORISpecObject_var& applicativeOperator,
    QORListPtrQORNamingReference& initialEdges) {
  constexpr QORTrail trail{"QORMfJNServices::DecodeIntersectionEdgeNamingReference"};
  // The reader sets the tangent mode and the operator only for types and modes that carry them.
  // These defaults keep a caller's old values from passing as decoded ones.
  tangentMode = Edge::MfTangentPropagationMode_Standard;
  applicativeOperator = nullptr;
  // Not read from the reference: the caller gets this constant whatever is decoded, even on
  // failure.
  brepVersion = MFBRepVersion_KVL15;
  try {
    const EdgeDefinition edge{type,           resolutionMode,      version,     tangentMode, firstOperands,
                              secondOperands, applicativeOperator, initialEdges};
    // `edge` refers to the output parameters, so nothing has to be copied back after a success.
    if (const int code = ReadEdge(reference, context, edge)) return trail.Leave(code), 0;
    return 1;
  } catch (const QORThrown& thrown) {
    if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
    trail.Leave(8099);
    thrown.Flush();
    return 0;
  }
}

QORNamingReference_var QORMfJNServices::GetIntersectionNamingReference(QORNamingReference* initial,
                                                                       QORNamingReference* shape1,
                                                                       QORNamingReference* shape2,
                                                                       const QORINamingContext_var&) {
  if (!initial) QORMfRaiseNull(L"initialBrepNamingReference");
  if (!shape1) QORMfRaiseNull(L"shape1NamingReference");
  if (!shape2) QORMfRaiseNull(L"shape2NamingReference");
  // The order is fixed: `DecodeInterBRepNamingReference` reads the initial B-rep at 1 and the
  // shapes at 2 and 3.
  return MakeList(strMfIntersectionBRep, {initial, shape1, shape2});
}

QORNamingReference_var QORMfJNServices::GetIntersectionNamingReference(QORNamingReference* initial,
                                                                       const QORISpecObject_var& shape1,
                                                                       const QORISpecObject_var& shape2,
                                                                       const QORINamingContext_var& context) {
  if (!initial) QORMfRaiseNull(L"initialBrepNamingReference");
  if (!shape1) QORMfRaiseNull(L"Shape1");
  if (!shape2) QORMfRaiseNull(L"Shape2");
  // The handles keep both atoms alive while the overload above builds its list from their bare
  // pointers.
  const ReferenceHandle first = GetSpecNamingReference(shape1);
  const ReferenceHandle second = GetSpecNamingReference(shape2);
  return GetIntersectionNamingReference(initial, first.Get(), second.Get(), context);
}

// Two kinds of failure: a null input, a reference that is not a list, or another label raises,
// while an incomplete list or a shape that is not found returns 0.
int QORMfJNServices::DecodeInterBRepNamingReference(QORNamingReference* reference, const QORINamingContext_var& context,
                                                    QORNamingReference*& initial, QORISpecObject_var& shape1,
                                                    QORISpecObject_var& shape2) {
  if (!reference) QORMfRaiseNull(L"iMfNamingReference");
  if (!context) QORMfRaiseNull(L"namingContext");
  const QORNamingEtiquette& list = RequireList(reference, L"iMfNamingReference");
  if (RequireLabel(list) != strMfIntersectionBRep) QORMfRaiseInternal(L"not a Intersection brep");
  // A list that lacks one of its three parts, or holds a null one, does not decode.
  const Arguments arguments = list.GetArgument();
  // More than three arguments are accepted, and those after the third are ignored.
  if (!arguments || arguments->Size() < 3) return 0;
  // Outputs are set before the final test, so they can be filled in part when the result is 0.
  // `initial` is a bare pointer taken from the list, with no handle of its own.
  initial = (*arguments)[1];
  QORNamingReference* first = (*arguments)[2];
  QORNamingReference* second = (*arguments)[3];
  // `FindFeature` raises for a null atom; testing first turns a null entry into a null shape, and
  // so into a result of 0.
  shape1 = first ? FindFeature(first, context) : QORISpecObject_var();
  shape2 = second ? FindFeature(second, context) : QORISpecObject_var();
  return initial && shape1 && shape2 ? 1 : 0;
}
