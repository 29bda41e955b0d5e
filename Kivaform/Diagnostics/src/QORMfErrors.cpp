// The modeler's error classes: their registrations, their own constructors and their default message
// tables.

#include "Kivaform/Diagnostics/QORMfErrors.h"

#include <array>
#include <initializer_list>

#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/Diagnostics/QORMfErrBRep.h"

// Registers the modeler's error classes under their base classes and gives most of them a table of
// default messages. A table is built by `DefaultRows` on its first call, from message pieces that
// `Row` joins into a request and a diagnostic; `PlainAndNamed` covers the classes that need only
// the usual two rows. Every table starts with the plain row and goes on with the row that takes
// parameters, and two classes add rows under ids of their own. The constructors at the end fill in
// the error text, the message parameters or the body and error id that an instance carries.
QOR_REGISTER(QORMfErrAssertFailed).Kind(1).LateType("QORNull").Base("QORMfError");
QOR_REGISTER(QORMfErrAssociativeImportCreation).Kind(1).LateType("QORNull").Base("QORMfError");
// The base is given as a string, so the compiler does not compare it with the C++ base class: when
// a class gets another parent, both places have to change together.
QOR_REGISTER(QORMfErrBRepUpdate).Kind(1).LateType("QORNull").Base("QORMfErrUpdate");
QOR_REGISTER(QORMfErrCCP).Kind(1).LateType("QORNull").Base("QORMfError");
QOR_REGISTER(QORMfErrCheckKO).Kind(1).LateType("QORNull").Base("QORMfError");
QOR_REGISTER(QORMfErrCheckJournalTopoKO).Kind(1).LateType("QORNull").Base("QORMfErrCheckKO");
QOR_REGISTER(QORMfErrCheckScopeBodyKO).Kind(1).LateType("QORNull").Base("QORMfErrCheckKO");
QOR_REGISTER(QORMfErrCstConfig).Kind(1).LateType("QORNull").Base("QORMfError");
// Like QORMfErrLowMemory below, this class hangs directly under QORError and not under QORMfError.
// These two have no `DefaultRows` here and write out their own `CloneSelf` at the end.
QOR_REGISTER(QORMfErrImportQORShape).Kind(1).LateType("QORNull").Base("QORError");
QOR_REGISTER(QORMfErrImportCreation).Kind(1).LateType("QORNull").Base("QORMfError");
QOR_REGISTER(QORMfErrImpossibleOperation).Kind(1).LateType("QORNull").Base("QORMfError");
QOR_REGISTER(QORMfErrInOutCycle).Kind(1).LateType("QORNull").Base("QORMfError");
QOR_REGISTER(QORMfErrInternalError).Kind(1).LateType("QORNull").Base("QORMfError");
QOR_REGISTER(QORMfErrInvalidElement).Kind(1).LateType("QORNull").Base("QORMfError");
QOR_REGISTER(QORMfErrInvalidFeature).Kind(1).LateType("QORNull").Base("QORMfErrInvalidElement");
QOR_REGISTER(QORMfErrInvalidBRepFeature).Kind(1).LateType("QORNull").Base("QORMfErrInvalidFeature");
// The deepest chain of the list: InvalidBRepSupportKO, InvalidBRepFeature, InvalidFeature,
// InvalidElement, QORMfError. A change to the base of one link moves every class below it.
QOR_REGISTER(QORMfErrInvalidBRepSupportKO).Kind(1).LateType("QORNull").Base("QORMfErrInvalidBRepFeature");
QOR_REGISTER(QORMfErrInvalidBRepObject).Kind(1).LateType("QORNull").Base("QORMfErrInvalidElement");
QOR_REGISTER(QORMfErrInvalidDestination).Kind(1).LateType("QORNull").Base("QORMfError");
QOR_REGISTER(QORMfErrInvalidName).Kind(1).LateType("QORNull").Base("QORMfError");
QOR_REGISTER(QORMfErrInvalidType).Kind(1).LateType("QORNull").Base("QORMfError");
QOR_REGISTER(QORMfErrLowMemory).Kind(1).LateType("QORNull").Base("QORError");
QOR_REGISTER(QORMfErrNotYetImplemented).Kind(1).LateType("QORNull").Base("QORMfError");
QOR_REGISTER(QORMfErrNullPointerAccess).Kind(1).LateType("QORNull").Base("QORMfError");
QOR_REGISTER(QORMfErrOutOfRange).Kind(1).LateType("QORNull").Base("QORMfError");
QOR_REGISTER(QORMfErrRelaunchUpdate).Kind(1).LateType("QORNull").Base("QORMfError");
QOR_REGISTER(QORMfErrSelfDescendingImport).Kind(1).LateType("QORNull").Base("QORMfError");
QOR_REGISTER(QORMfErrSelfExternalizeImport).Kind(1).LateType("QORNull").Base("QORMfError");
QOR_REGISTER(QORMfErrSynchroInconsistent).Kind(1).LateType("QORNull").Base("QORMfError");
QOR_REGISTER(QORMfErrSynchroMissingReference).Kind(1).LateType("QORNull").Base("QORMfError");
QOR_REGISTER(QORMfErrSynchroNonUpdatableReference).Kind(1).LateType("QORNull").Base("QORMfError");
QOR_REGISTER(QORMfErrUnresolveBRep).Kind(1).LateType("QORNull").Base("QORMfError");
QOR_REGISTER(QORMfErrUpdateCycle).Kind(1).LateType("QORNull").Base("QORMfErrUpdate");

namespace {

// These two ids recur in the tables of all classes, so an id identifies a row only within the
// table of one class, never across the whole set.
constexpr std::uint32_t kPlain = QORMfErrorId::Plain;
constexpr std::uint32_t kParameters = QORMfErrorId::WithParameters;

// Both lists are composed into messages before the function returns. That matters because the
// array behind an initializer_list lives only as long as the call that passes it, so a row must
// not keep the lists themselves.
QORErrorTableRow Row(std::uint32_t id, const char* key, std::initializer_list<QORMessagePiece> request,
                     std::initializer_list<QORMessagePiece> diagnostic) {
  return {id, key, QORComposeMessage(request), QORComposeMessage(diagnostic)};
}

// Parameters are numbered from 1, separately for each kind: in the rows of QORMfErrOutOfRange,
// Text(1) is the name while Integer(1) or Real(1) is the offending value. Plain literals in a row
// need no helper, since they convert to a piece by themselves.
QORMessagePiece Text(int index) { return QORMessagePiece::Text(index); }
QORMessagePiece Integer(int index) { return QORMessagePiece::Int(index); }
QORMessagePiece Real(int index) { return QORMessagePiece::Real(index); }

/// The usual pair of rows: the plain message, and the one whose diagnostic begins with the text
/// parameter and ends with `suffix`.
std::array<QORErrorTableRow, 2> PlainAndNamed(const char* key, const char* parameterKey, const char* request,
                                              const char* diagnostic, const char* suffix) {
  // The request is the same in both rows; only the diagnostic changes. With " is NULL." as suffix
  // and "body" as parameter it reads "body is NULL.", so a suffix that starts with a word must
  // bring its own leading space. With an empty suffix the parameter is the whole diagnostic.
  return {Row(kPlain, key, {request}, {diagnostic}), Row(kParameters, parameterKey, {request}, {Text(1), suffix})};
}

}  // namespace

QORMfErrorRows QORMfErrNullPointerAccess::DefaultRows() {
  // Static, as in every `DefaultRows`: the rows are composed once, on the first call, and stay in
  // place until the process ends. A local without `static` would be gone on return, leaving
  // nothing behind a result that only refers to the rows.
  static const auto rows = PlainAndNamed("NullPointerAccess", "NullPointerAccess_", "Null Pointer Access",
                                         "the Pointer is NULL.", " is NULL.");
  return rows;
}

QORMfErrorRows QORMfErrInvalidDestination::DefaultRows() {
  static const auto rows = PlainAndNamed("InvalidDestination", "InvalidDestination_", "The destination is not valid.",
                                         "The destination is not valid.", "");
  return rows;
}

QORMfErrorRows QORMfErrOutOfRange::DefaultRows() {
  // Three rows instead of two, because integers and reals are different kinds of piece and need a
  // row each. With the text "i" and the integers 7, 0 and 5, the second row reads "the index i is
  // equal 7 and not in [ 0 ... 5 ]." The order is value, lower bound, upper bound. Note that its
  // key is "IntOutOfRange_", not the plain key with an underscore added as in the other tables.
  static const QORErrorTableRow rows[] = {
      Row(kPlain, "OutOfRange", {"Out Of Range"}, {"the variable is out of range."}),
      Row(kParameters, "IntOutOfRange_", {"Out Of Range"},
          {"the index ", Text(1), " is equal ", Integer(1), " and not in [ ", Integer(2), " ... ", Integer(3), " ]."}),
      Row(QORMfErrorId::DoubleOutOfRange, "DoubleOutOfRange_", {"Out Of Range"},
          {"the index ", Text(1), " is equal ", Real(1), " and not in [ ", Real(2), " ... ", Real(3), " ]."}),
  };
  return rows;
}

QORMfErrorRows QORMfErrBRepUpdate::DefaultRows() {
  static const auto rows = PlainAndNamed("BRepUpdate", "BRepUpdate_", "BRep Update Error", "BRep Update Error.", ".");
  return rows;
}

QORMfErrorRows QORMfErrCheckKO::DefaultRows() {
  // Written out because the requests differ by one word, "for" in the plain row and "on" in the
  // other, which `PlainAndNamed` cannot express. The second diagnostic is the parameter alone, so
  // the parameter has to be a complete sentence.
  static const QORErrorTableRow rows[] = {
      Row(kPlain, "CheckKO", {"Kiva Form Check KO for this element."}, {"Kiva Form Check KO for this element."}),
      Row(kParameters, "CheckKO_", {"Kiva Form Check KO on this element."}, {Text(1)}),
  };
  return rows;
}

QORMfErrorRows QORMfErrInvalidType::DefaultRows() {
  static const auto rows = PlainAndNamed("InvalidType", "InvalidType_", "Invalid Type",
                                         "the variable is not of an allowed type.", " is not of an allowed type.");
  return rows;
}

QORMfErrorRows QORMfErrCheckScopeBodyKO::DefaultRows() {
  // One constant serves as request and as plain diagnostic, which keeps the two identical when the
  // wording changes.
  static constexpr const char* text =
      "Kiva Form Check KO : Topology Body not consistent with GenericNaming Scope for this feature.";
  static const auto rows = PlainAndNamed("CheckScopeBodyKO", "CheckScopeBodyKO_", text, text, "");
  return rows;
}

QORMfErrorRows QORMfErrNotYetImplemented::DefaultRows() {
  static const auto rows = PlainAndNamed("NotYetImplemented", "NotYetImplemented_", "Not Yet Implemented",
                                         "this Action is not yet implemented.", ".");
  return rows;
}

QORMfErrorRows QORMfErrInvalidName::DefaultRows() {
  static const auto rows =
      PlainAndNamed("InvalidName", "InvalidName_", "Invalid Name", "the name is not valid.", " is not a valid name.");
  return rows;
}

QORMfErrorRows QORMfErrCheckJournalTopoKO::DefaultRows() {
  static constexpr const char* text = "Kiva Form Check KO : Invalid Topological Journal for this feature.";
  static const auto rows = PlainAndNamed("CheckJournalTopoKO", "CheckJournalTopoKO_", text, text, "");
  return rows;
}

QORMfErrorRows QORMfErrUnresolveBRep::DefaultRows() {
  // The parameter stands in the middle of the sentence, and `PlainAndNamed` can only put it first;
  // hence the explicit rows. The plain diagnostic has two spaces at the spot where the other row
  // has its parameter.
  static const QORErrorTableRow rows[] = {
      Row(kPlain, "UnresolveBRep", {"Unresolve BRep"}, {"the BRep  is Unresolved."}),
      Row(kParameters, "UnresolveBRep_", {"Unresolve BRep"}, {"the BRep ", Text(1), " is Unresolved."}),
  };
  return rows;
}

QORMfErrorRows QORMfErrInvalidElement::DefaultRows() {
  static const auto rows =
      PlainAndNamed("InvalidElement", "InvalidElement_", "Invalid Element", "the Element is invalid.", " is invalid.");
  return rows;
}

QORMfErrorRows QORMfErrRelaunchUpdate::DefaultRows() {
  static const auto rows =
      PlainAndNamed("RelaunchUpdate", "RelaunchUpdate_", "Relaunch Update Request.", "Relaunch Update Request.", "");
  return rows;
}

QORMfErrorRows QORMfErrCCP::DefaultRows() {
  // Here too the parameter falls inside the sentence: "Pad.1" gives "Pasting Pad.1 is forbidden."
  static const QORErrorTableRow rows[] = {
      Row(kPlain, "CCP", {"Paste Error"}, {"Paste is forbidden."}),
      Row(kParameters, "CCP_", {"Paste Error"}, {"Pasting ", Text(1), " is forbidden."}),
  };
  return rows;
}

QORMfErrorRows QORMfErrInvalidBRepObject::DefaultRows() {
  static const QORErrorTableRow rows[] = {
      Row(kPlain, "InvalidBRepObject", {"Invalid BRep Object"}, {"the BRep Object is invalid."}),
      Row(kParameters, "InvalidBRepObject_", {"Invalid BRep Object"}, {"the BRep Object ", Text(1), " is invalid."}),
  };
  return rows;
}

QORMfErrorRows QORMfErrUpdateCycle::DefaultRows() {
  // The suffix is just a period, so the parameter should come without one: "Pad.1 depends on
  // itself" becomes "Pad.1 depends on itself."
  static const auto rows = PlainAndNamed("UpdateCycle", "UpdateCycle_", "Feature implied in an Update Cycle",
                                         "Feature implied in an Update Cycle.", ".");
  return rows;
}

QORMfErrorRows QORMfErrInvalidFeature::DefaultRows() {
  static const QORErrorTableRow rows[] = {
      Row(kPlain, "InvalidFeature", {"Invalid Feature"}, {"the feature is invalid."}),
      Row(kParameters, "InvalidFeature_", {"Invalid Feature"}, {"the feature ", Text(1), " is invalid."}),
  };
  return rows;
}

QORMfErrorRows QORMfErrInOutCycle::DefaultRows() {
  static const auto rows = PlainAndNamed("InOutCycle", "InOutCycle_", "In-Out Cycle detected in Feature Structure",
                                         "In-Out Cycle detected in Feature Structure.", "");
  return rows;
}

QORMfErrorRows QORMfErrInvalidBRepFeature::DefaultRows() {
  // The request of the row with parameters differs from the plain one, as the table has it.
  static const QORErrorTableRow rows[] = {
      Row(kPlain, "InvalidBRepFeature", {"Invalid BRep Feature"}, {"the BRep feature is invalid."}),
      Row(kParameters, "InvalidBRepFeature_", {"Invalid Feature"}, {"the BRep feature ", Text(1), " is invalid."}),
  };
  return rows;
}

QORMfErrorRows QORMfErrSelfDescendingImport::DefaultRows() {
  static const auto rows =
      PlainAndNamed("SelfDescendingImport", "SelfDescendingImport_", "Impossible to create a self-descending import",
                    "Impossible to create a self-descending import.", "");
  return rows;
}

QORMfErrorRows QORMfErrInvalidBRepSupportKO::DefaultRows() {
  // The request speaks of an unresolved feature although the class is registered as a kind of
  // invalid one; the diagnostic gives the reason, the deleted resolution context.
  static const QORErrorTableRow rows[] = {
      Row(kPlain, "InvalidBRepSupportKO", {"Unresolve BRep Feature"},
          {"the BRep feature is unresolved : resolution Context is deleted."}),
      Row(kParameters, "InvalidBRepSupportKO_", {"Unresolve BRep Feature"},
          {"the BRep feature ", Text(1), " is unresolved : resolution Context is deleted."}),
  };
  return rows;
}

QORMfErrorRows QORMfErrSelfExternalizeImport::DefaultRows() {
  static const auto rows =
      PlainAndNamed("SelfExternalizeImport", "SelfExternalizeImport_", "Impossible to create a self-refering import",
                    "Impossible to create a self-refering import.", "");
  return rows;
}

QORMfErrorRows QORMfErrImpossibleOperation::DefaultRows() {
  static const auto rows = PlainAndNamed("ImpossibleOperation", "ImpossibleOperation_", "Impossible Operation",
                                         "this operation is not allowed.", ".");
  return rows;
}

// The plain rows of the three synchronisation keys hold "/p1" and "/p2" as plain characters.

QORMfErrorRows QORMfErrSynchroMissingReference::DefaultRows() {
  static const QORErrorTableRow rows[] = {
      Row(kPlain, "SynchroMissingReference",
          {"Impossible to synchronize : the reference /p1 of the import /p2 is missing"},
          {"Impossible to synchronize : the reference /p1 of the import /p2 is missing."}),
      Row(kParameters, "SynchroMissingReference_",
          {"Impossible to synchronize : the reference ", Text(1), " of the import ", Text(2), " is missing"},
          {Text(1)}),
  };
  return rows;
}

QORMfErrorRows QORMfErrInternalError::DefaultRows() {
  static const auto rows =
      PlainAndNamed("InternalError", "InternalError_", "Internal Error", "Internal Error in Kiva Form.", ".");
  return rows;
}

QORMfErrorRows QORMfErrSynchroNonUpdatableReference::DefaultRows() {
  // With parameters, the request carries the detail and the diagnostic only the first text. For
  // "Face.1" and "Import.2" the request is "Impossible to synchronize : the reference Face.1 of
  // the import Import.2 is not updatable", and the diagnostic is "Face.1".
  static const QORErrorTableRow rows[] = {
      Row(kPlain, "SynchroNonUpdatableReference",
          {"Impossible to synchronize : the reference /p1 of the import /p2 is not updatable"},
          {"Impossible to synchronize : the reference /p1 of the import /p2 is not updatable."}),
      Row(kParameters, "SynchroNonUpdatableReference_",
          {"Impossible to synchronize : the reference ", Text(1), " of the import ", Text(2), " is not updatable"},
          {Text(1)}),
  };
  return rows;
}

QORMfErrorRows QORMfErrAssertFailed::DefaultRows() {
  static const auto rows = PlainAndNamed("AssertFailed", "AssertFailed_", "Assert Failed", "Assertion Failed.", ".");
  return rows;
}

QORMfErrorRows QORMfErrSynchroInconsistent::DefaultRows() {
  // Text 1 is the reference and text 2 the import, the same order in which the constructor of this
  // class sets its two parameters. Swapping them in one place only would exchange the two names in
  // the message.
  static const QORErrorTableRow rows[] = {
      Row(kPlain, "SynchroInconsistent",
          {"Impossible to synchronize : the reference /p1 is inconsistent with the import /p2"},
          {"Impossible to synchronize : the reference /p1 is inconsistent with the import /p2."}),
      Row(kParameters, "SynchroInconsistent_",
          {"Impossible to synchronize : the reference ", Text(1), " is inconsistent with the import ", Text(2)},
          {Text(1)}),
  };
  return rows;
}

QORMfErrorRows QORMfErrCstConfig::DefaultRows() {
  static const auto rows = PlainAndNamed("CstConfig", "CstConfig_", "Not Consistent Geometry or Over-Constrained",
                                         "Not Consistent Geometry or Over-Constrained.", ".");
  return rows;
}

QORMfErrorRows QORMfErrImportCreation::DefaultRows() {
  // The two last rows share the plain key: callers tell them apart by the error's id.
  static const QORErrorTableRow rows[] = {
      Row(kPlain, "ImportCreation", {"Impossible to create import"}, {"Impossible to create import."}),
      Row(kParameters, "ImportCreation_", {"Impossible to create import"}, {Text(1)}),
      Row(QORMfErrorId::ImportVoidElement, "ImportCreation", {"Import creation leads to a void element"},
          {"Import creation leads to a void element."}),
      Row(QORMfErrorId::ImportNotConnex, "ImportCreation", {"Impossible to import not connex topology"},
          {"Impossible to import not connex topology."}),
  };
  return rows;
}

QORMfErrorRows QORMfErrAssociativeImportCreation::DefaultRows() {
  static const auto rows =
      PlainAndNamed("AssociativeImportCreation", "AssociativeImportCreation_",
                    "Impossible to create an associative import", "Impossible to create an associative import.", "");
  return rows;
}

// Constructors of their own.

QORMfErrOutOfRange::QORMfErrOutOfRange(const QORUnicodeString& name, int index, int lower, int upper)
    : QORMfErrOutOfRange() {
  // Runs after the default constructor has finished, as delegation requires, and replaces nothing
  // but the error string. For "i", 7, 0 and 5 it is "i = 7 not in [0...5]", a wording separate
  // from that of the table rows.
  SetErrorString(name + QORUnicodeString(L" = ") + QORUnicodeString::BuildFromNum(index, "%d") +
                 QORUnicodeString(L" not in [") + QORUnicodeString::BuildFromNum(lower, "%d") +
                 QORUnicodeString(L"...") + QORUnicodeString::BuildFromNum(upper, "%d") + QORUnicodeString(L"]"));
}

QORMfErrOutOfRange::QORMfErrOutOfRange(const QORUnicodeString& name, double index, double lower, double upper)
    : QORMfErrOutOfRange() {
  // "%g" keeps six significant digits, so a value just past its bound can print like the bound:
  // 1.00000001 against an upper bound of 1 gives "x = 1 not in [0...1]".
  SetErrorString(name + QORUnicodeString(L" = ") + QORUnicodeString::BuildFromNum(index, "%g") +
                 QORUnicodeString(L" not in [") + QORUnicodeString::BuildFromNum(lower, "%g") +
                 QORUnicodeString(L"...") + QORUnicodeString::BuildFromNum(upper, "%g") + QORUnicodeString(L"]"));
}

QORMfErrSynchroInconsistent::QORMfErrSynchroInconsistent(const QORUnicodeString& text, QORUnicodeString reference,
                                                         QORUnicodeString import)
    : QORMfErrorClass(text) {
  // The array exists only while the constructor runs, and its order fixes the numbering: reference
  // first, import second. The count passed with it must match its length.
  const QORUnicodeString parameters[] = {std::move(reference), std::move(import)};
  SetNLSParameters(2, parameters);
}

QORMfErrSynchroMissingReference::QORMfErrSynchroMissingReference(const QORUnicodeString& text,
                                                                 QORUnicodeString reference)
    : QORMfErrorClass(text) {
  SetNLSParameters(1, &reference);
}

QORMfErrSynchroNonUpdatableReference::QORMfErrSynchroNonUpdatableReference(const QORUnicodeString& text,
                                                                           QORUnicodeString reference,
                                                                           QORUnicodeString import)
    : QORMfErrorClass(text) {
  const QORUnicodeString parameters[] = {std::move(reference), std::move(import)};
  SetNLSParameters(2, parameters);
}

// `MakeBRepUpdate` in QORMfErrorStorage.cpp also builds the error through this constructor when a
// document is read, with an empty body and the stored id. A null body is therefore a normal state,
// and code that uses the body must allow for it.
QORMfErrBRepUpdate::QORMfErrBRepUpdate(const QORBody_var& body, std::uint32_t errorId)
    : body_(body), errorId_(errorId) {}

QORMfErrBRepUpdate::QORMfErrBRepUpdate(const QORListValQORISpecObject_var&) {}

QORMfErrUnresolveBRep::QORMfErrUnresolveBRep(const QORBody_var& body) : body_(body) {}

// Copies the whole error through the copy constructor, with the class named explicitly. A class
// derived from this one needs its own override, or its clone would be a plain
// QORMfErrImportQORShape without the derived part.
QORError_var QORMfErrImportQORShape::CloneSelf() const { return QORMake<QORMfErrImportQORShape>(*this); }
QORError_var QORMfErrLowMemory::CloneSelf() const { return QORMake<QORMfErrLowMemory>(*this); }
