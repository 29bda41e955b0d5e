// The modeler's error classes: registrations, constructors, members and default messages.

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Modeler/Errors/QORMfErrorKeys.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Runtime/QORMsgCatalog.h"
#include "Kivaform/Diagnostics/QORMfErrBRep.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"

namespace {

// Returns the text as a std::string by value, so that the checks compare characters and a failed
// one prints readable text.
std::string Utf8(const QORUnicodeString& text) { return text.ConvertToChar(); }

/// Every class with the base it is declared on and the number of rows of its table.
template <class Error, class Base, int Rows>
struct Expected {
  using error = Error;
  using base = Base;
  // The row count that GetErrorTable must report. A 0 also stands for a null table pointer, as for
  // the two classes declared directly on QORError.
  static constexpr int rows = Rows;
};

using AllClasses = std::tuple<
    Expected<QORMfErrAssertFailed, QORMfError, 2>, Expected<QORMfErrAssociativeImportCreation, QORMfError, 2>,
    Expected<QORMfErrBRepUpdate, QORMfErrUpdate, 2>, Expected<QORMfErrCCP, QORMfError, 2>,
    Expected<QORMfErrCheckKO, QORMfError, 2>, Expected<QORMfErrCheckJournalTopoKO, QORMfErrCheckKO, 2>,
    Expected<QORMfErrCheckScopeBodyKO, QORMfErrCheckKO, 2>, Expected<QORMfErrCstConfig, QORMfError, 2>,
    Expected<QORMfErrImportQORShape, QORError, 0>, Expected<QORMfErrImportCreation, QORMfError, 4>,
    Expected<QORMfErrImpossibleOperation, QORMfError, 2>, Expected<QORMfErrInOutCycle, QORMfError, 2>,
    Expected<QORMfErrInternalError, QORMfError, 2>, Expected<QORMfErrInvalidElement, QORMfError, 2>,
    Expected<QORMfErrInvalidFeature, QORMfErrInvalidElement, 2>,
    Expected<QORMfErrInvalidBRepFeature, QORMfErrInvalidFeature, 2>,
    Expected<QORMfErrInvalidBRepSupportKO, QORMfErrInvalidBRepFeature, 2>,
    Expected<QORMfErrInvalidBRepObject, QORMfErrInvalidElement, 2>, Expected<QORMfErrInvalidDestination, QORMfError, 2>,
    Expected<QORMfErrInvalidName, QORMfError, 2>, Expected<QORMfErrInvalidType, QORMfError, 2>,
    Expected<QORMfErrLowMemory, QORError, 0>, Expected<QORMfErrNotYetImplemented, QORMfError, 2>,
    Expected<QORMfErrNullPointerAccess, QORMfError, 2>, Expected<QORMfErrOutOfRange, QORMfError, 3>,
    Expected<QORMfErrRelaunchUpdate, QORMfError, 2>, Expected<QORMfErrSelfDescendingImport, QORMfError, 2>,
    Expected<QORMfErrSelfExternalizeImport, QORMfError, 2>, Expected<QORMfErrSynchroInconsistent, QORMfError, 2>,
    Expected<QORMfErrSynchroMissingReference, QORMfError, 2>,
    Expected<QORMfErrSynchroNonUpdatableReference, QORMfError, 2>, Expected<QORMfErrUnresolveBRep, QORMfError, 2>,
    Expected<QORMfErrUpdateCycle, QORMfErrUpdate, 2>>;

// Calls `each` once per entry of AllClasses, handing over a default-made Expected as a tag that
// carries the error class, its base and its row count. Each entry has its own type, so `each` must
// be a generic callable, such as a lambda with an auto parameter.
template <class Each>
void ForEachClass(Each&& each) {
  // The comma fold runs the calls one after the other in tuple order and drops their results, so a
  // test can count them with a plain variable.
  std::apply([&](auto... expected) { (each(expected), ...); }, AllClasses{});
}

}  // namespace

// Compares three sources for each class: the C++ inheritance, the registered metaclass and the
// error object itself. A new error class needs an entry in AllClasses and a higher total at the
// end.
TEST(ErrorClasses, AreRegisteredUnderTheirBasesWithTheirRowCounts) {
  // Counted inside the loop body, so the total at the end proves that the body ran for each entry.
  int classes = 0;
  ForEachClass([&](auto expected) {
    using Error = typename decltype(expected)::error;
    using Base = typename decltype(expected)::base;
    // This covers the C++ inheritance only and also holds for an indirect base. The GetBase check
    // below pins the registered base, which must be the direct one.
    static_assert(std::is_base_of_v<Base, Error>);
    const QORMetaClass* meta = Error::MetaObject();
    // The same checks run for 33 classes on the same source lines; the trace adds the class name
    // to a failure so that it can be told which one broke.
    SCOPED_TRACE(meta->GetName());
    EXPECT_EQ(QORMetaClass::Find(meta->GetName()), meta);
    EXPECT_EQ(meta->GetBase(), Base::MetaObject());
    EXPECT_EQ(meta->GetKind(), QORClassKind::Implementation);
    EXPECT_STREQ(meta->GetLateTypeName(), "QORNull");
    EXPECT_STREQ(meta->GetComponent(), "Kivaform");

    // Made from the id alone, so this constructor has to exist on each listed class, including
    // those on QORError; without it the test does not compile.
    const QORHandle<Error> error = QORMake<Error>(QORMfErrorId::Plain);
    EXPECT_STREQ(error->IsA(), meta->GetName());
    // Starts at -1 so that a GetErrorTable that leaves the count untouched cannot pass for a class
    // with 0 rows.
    int rows = -1;
    const QORErrorTableRow* table = nullptr;
    error->GetErrorTable(rows, table);
    EXPECT_EQ(rows, expected.rows);
    // Both directions count: a class without rows must hand out a null table, and a class with
    // rows must not.
    EXPECT_EQ(table == nullptr, expected.rows == 0);
    // A clone is a new error of the same class.
    const QORError_var clone = error->CloneSelf();
    EXPECT_NE(clone.Get(), error.Get());
    EXPECT_STREQ(clone->IsA(), meta->GetName());
    ++classes;
  });
  // Must be raised or lowered together with the entries of AllClasses.
  EXPECT_EQ(classes, 33);
}

// IsAKindOf compares names along the chain of registered bases, so a wrong base anywhere in the
// chain would show here.
TEST(ErrorClasses, KindsFollowTheClassTree) {
  const auto support = QORMake<QORMfErrInvalidBRepSupportKO>();
  // The complete chain above QORMfErrInvalidBRepSupportKO, nearest base first, across the
  // modeler's classes and into the host's.
  for (const char* base : {"QORMfErrInvalidBRepFeature", "QORMfErrInvalidFeature", "QORMfErrInvalidElement",
                           "QORMfError", "QORInternalError", "QORError"})
    EXPECT_TRUE(support->IsAKindOf(base)) << base;
  // A neighbouring branch: both classes descend from QORMfErrInvalidElement, but neither from the
  // other.
  EXPECT_FALSE(support->IsAKindOf("QORMfErrInvalidBRepObject"));
  EXPECT_TRUE(QORMake<QORMfErrUpdateCycle>()->IsAKindOf("QORMfErrUpdate"));
  EXPECT_TRUE(QORMake<QORMfErrBRepUpdate>()->IsAKindOf("QORMfErrUpdate"));
  // Low memory stands directly on QORError, so code that asks for QORMfError does not recognise it
  // and has to ask for QORError or for the class itself.
  const auto memory = QORMake<QORMfErrLowMemory>(nlsMfErrLowMemory, nlsMfErrCatalog);
  EXPECT_FALSE(memory->IsAKindOf("QORMfError"));
  EXPECT_TRUE(memory->IsAKindOf("QORError"));
  EXPECT_FALSE(QORMake<QORMfErrImportQORShape>()->IsAKindOf("QORMfError"));
}

// Which of id, key, catalog and error string gets a value depends on the constructor used; the
// cases below go through them one by one.
TEST(ErrorClasses, ConstructorsSetIdKeyCatalogAndErrorString) {
  // The text constructor puts its argument into the error string and takes the key from the class:
  // QORMfErrInternalError gives MfErrInternalError.
  const auto named = QORMake<QORMfErrInternalError>(L"Matrice is Null");
  EXPECT_EQ(named->GetId(), 0x20001u);
  EXPECT_STREQ(named->GetMsgId(), "MfErrInternalError");
  EXPECT_STREQ(named->GetMsgCatalog(), "KivoError");
  EXPECT_EQ(Utf8(named->GetErrorString()), "Matrice is Null");

  // Without a text, the id and key are set just the same and only the error string stays empty.
  const auto plain = QORMake<QORMfErrCCP>();
  EXPECT_EQ(plain->GetId(), 0x20001u);
  EXPECT_STREQ(plain->GetMsgId(), "MfErrCCP");
  EXPECT_TRUE(plain->GetErrorString().IsEmpty());

  // (id) and (id, key, catalog) give the base exactly these values.
  const auto byId = QORMake<QORMfErrImportCreation>(QORMfErrorId::ImportNotConnex);
  // The id-only constructor does not fill in the class's key, so the key is empty here, unlike
  // after the text constructor.
  EXPECT_EQ(byId->GetId(), 0x20004u);
  EXPECT_STREQ(byId->GetMsgId(), "");
  const auto full = QORMake<QORMfErrInvalidType>(7u, "OtherKey", "OtherCatalog");
  EXPECT_EQ(full->GetId(), 7u);
  EXPECT_STREQ(full->GetMsgId(), "OtherKey");
  EXPECT_STREQ(full->GetMsgCatalog(), "OtherCatalog");

  // The two errors on the host's base: key and catalog, no id.
  const auto shape = QORMake<QORMfErrImportQORShape>(L"not kept");
  EXPECT_EQ(shape->GetId(), 0u);
  EXPECT_STREQ(shape->GetMsgId(), "MfErrImportQORShape");
  EXPECT_STREQ(shape->GetMsgCatalog(), "KivoError");

  // Setup gives back the error itself, with its source.
  const auto paste = QORMake<QORMfErrCCP>(L"Body.2");
  // The pointer returned is the object the call was made on, not a copy, so Setup can be chained
  // onto a newly made error.
  EXPECT_EQ(paste->Setup("Kivaform/MF0CCP/src/QORMfPaste", 88), paste.Get());
  EXPECT_EQ(paste->GetSourceLineNumber(), 88);
}

// The text is built as name = value not in [low...high]. Integers and floating-point values are
// both taken, and a whole floating-point bound loses its decimals: 2.5 with 0.0 and 1.0 gives k =
// 2.5 not in [0...1].
TEST(ErrorClasses, OutOfRangeWritesItsBoundsIntoTheErrorString) {
  EXPECT_EQ(Utf8(QORMfErrOutOfRange(L"k", 7, 0, 3).GetErrorString()), "k = 7 not in [0...3]");
  EXPECT_EQ(Utf8(QORMfErrOutOfRange(L"i", 5, 1, 3).GetErrorString()), "i = 5 not in [1...3]");
  EXPECT_EQ(Utf8(QORMfErrOutOfRange(L"k", 2.5, 0.0, 1.0).GetErrorString()), "k = 2.5 not in [0...1]");
  EXPECT_EQ(Utf8(QORMfErrOutOfRange(L"t", -1, -3, -2).GetErrorString()), "t = -1 not in [-3...-2]");
  // Made without bounds, the error has nothing to write into its string; its diagnostic is then
  // the general sentence of the class.
  const QORMfErrOutOfRange bare;
  EXPECT_TRUE(bare.GetErrorString().IsEmpty());
  EXPECT_EQ(bare.GetId(), 0x20001u);
  EXPECT_STREQ(bare.GetMsgId(), "MfErrOutOfRange");
  EXPECT_EQ(Utf8(bare.GetNLSDiagnostic()), "the variable is out of range.");
}

// The body and the error id belong to this class, the error string and the diagnostic to its
// bases; each constructor fills only some of them, and a clone must carry them all.
TEST(ErrorClasses, BRepUpdateKeepsItsBodyAndErrorId) {
  // A real body is needed, since with a null one the equality checks would also pass if the error
  // had dropped it.
  const QORBody_var body = QORCreateGeoFactory()->CreateBody();
  const QORMfErrBRepUpdate withBody(body, 42);
  EXPECT_EQ(withBody.GetAssociatedErrorID(), 42u);
  EXPECT_EQ(withBody.GetAssociatedBody(), body);
  EXPECT_STREQ(withBody.GetMsgId(), "MfErrBRepUpdate");
  EXPECT_TRUE(withBody.GetErrorString().IsEmpty());

  // The text constructor leaves the class's own members at their defaults: id 0 and no body.
  const QORMfErrBRepUpdate withText(L"text");
  EXPECT_EQ(withText.GetAssociatedErrorID(), 0u);
  EXPECT_FALSE(withText.GetAssociatedBody());
  EXPECT_EQ(Utf8(withText.GetErrorString()), "text");

  // An empty list of features is accepted, and GetSickFeatures then gives a list that can be asked
  // whether it is empty.
  const QORMfErrBRepUpdate withFeatures(QORListValQORISpecObject_var{});
  EXPECT_FALSE(withFeatures.GetAssociatedBody());
  EXPECT_TRUE(withFeatures.GetSickFeatures().IsEmpty());

  // A copy keeps the class's members and the base's state.
  auto original = QORMake<QORMfErrBRepUpdate>(body, 7);
  // Set after construction, so the clone can only have it by copying the state and not by
  // repeating the constructor.
  original->SetDiagnostic(L"Face lost");
  const QORError_var clone = original->CloneSelf();
  // The downcast relies on CloneSelf making an object of the same class as the original. The
  // reference is valid only while `clone` holds the object.
  const auto& copy = static_cast<const QORMfErrBRepUpdate&>(*clone);
  EXPECT_EQ(copy.GetAssociatedErrorID(), 7u);
  EXPECT_EQ(copy.GetAssociatedBody(), body);
  EXPECT_EQ(Utf8(copy.GetDiagnostic()), "Face lost");

  const QORMfErrUnresolveBRep unresolved(body);
  EXPECT_EQ(unresolved.GetAssociatedBody(), body);
  EXPECT_TRUE(unresolved.GetErrorString().IsEmpty());
  EXPECT_FALSE(QORMfErrUnresolveBRep(L"Face.3").GetAssociatedBody());
}

// The answer depends on the class and not on the constructor: both cycle errors say 1, while
// QORMfErrBRepUpdate, on the same base QORMfErrUpdate, says 0.
TEST(ErrorClasses, AnUpdateCycleErrorReportsItsCycle) {
  EXPECT_EQ(QORMfErrUpdateCycle().IsCycleDetected(), 1);
  EXPECT_EQ(QORMfErrUpdateCycle(L"Pad.1").IsCycleDetected(), 1);
  EXPECT_EQ(QORMfErrBRepUpdate().IsCycleDetected(), 0);
}

// The classes here have one row without parameters and one with them, and SetNLSParameters moves
// the error from the first to the second.
TEST(ErrorMessages, ShowThePlainRowUntilParametersAreGiven) {
  // The text given here goes into the error string only. It is no message parameter, so the
  // diagnostic still speaks of the Pointer and not of body.
  auto missing = QORMake<QORMfErrNullPointerAccess>(L"body");
  EXPECT_EQ(Utf8(missing->GetNLSRequest()), "Null Pointer Access");
  EXPECT_EQ(Utf8(missing->GetNLSDiagnostic()), "the Pointer is NULL.");
  missing->SetNLSParameters({QORUnicodeString("body")});
  EXPECT_EQ(Utf8(missing->GetNLSDiagnostic()), "body is NULL.");
  // The whole message is the request and the diagnostic joined by a line break.
  EXPECT_EQ(Utf8(missing->GetMessageText()), "Null Pointer Access\nbody is NULL.");

  // The two rows of the name error speak of names.
  auto name = QORMake<QORMfErrInvalidName>();
  EXPECT_EQ(Utf8(name->GetNLSDiagnostic()), "the name is not valid.");
  name->SetNLSParameters({QORUnicodeString("Pad 1")});
  EXPECT_EQ(Utf8(name->GetNLSDiagnostic()), "Pad 1 is not a valid name.");

  // Rows with more than a text parameter, and the rows that keep their blanks.
  auto range = QORMake<QORMfErrOutOfRange>();
  range->SetNLSParameters({QORUnicodeString("j")});
  // Integers are handed over apart from the texts and fill their own places in order: 9 is the
  // value, 1 and 4 are the bounds.
  range->SetNLSIntegerParameters({9, 1, 4});
  EXPECT_EQ(Utf8(range->GetNLSDiagnostic()), "the index j is equal 9 and not in [ 1 ... 4 ].");
  // The two blanks are expected: the sentence keeps the gap for a name even when none is given.
  EXPECT_EQ(Utf8(QORMfErrUnresolveBRep().GetNLSDiagnostic()), "the BRep  is Unresolved.");
  auto brep = QORMake<QORMfErrInvalidBRepFeature>();
  brep->SetNLSParameters({QORUnicodeString("Edge.4")});
  EXPECT_EQ(Utf8(brep->GetNLSRequest()), "Invalid Feature");
  EXPECT_EQ(Utf8(brep->GetNLSDiagnostic()), "the BRep feature Edge.4 is invalid.");
}

// All these errors share one class and one key; the id picks the row, which is why this class has
// four rows instead of two. Key and catalog are passed along because the id-only constructor
// leaves the key empty.
TEST(ErrorMessages, ImportErrorsAreToldApartByTheirId) {
  EXPECT_EQ(Utf8(QORMfErrImportCreation().GetNLSRequest()), "Impossible to create import");
  EXPECT_EQ(Utf8(QORMfErrImportCreation(QORMfErrorId::ImportVoidElement, nlsMfErrImportCreation, nlsMfErrCatalog)
                     .GetNLSDiagnostic()),
            "Import creation leads to a void element.");
  EXPECT_EQ(Utf8(QORMfErrImportCreation(QORMfErrorId::ImportNotConnex, nlsMfErrImportCreation, nlsMfErrCatalog)
                     .GetNLSRequest()),
            "Impossible to import not connex topology");
}

// Once any parameter is set, the row with marks is used, and a mark without a value is replaced by
// nothing instead of staying visible.
TEST(ErrorMessages, AParameterThatWasNotGivenReadsAsEmpty) {
  // The missing-reference error sets only the reference; its request also names the import.
  const QORMfErrSynchroMissingReference missing(L"sync failed", L"Sketch.1");
  EXPECT_EQ(Utf8(missing.GetErrorString()), "sync failed");
  EXPECT_EQ(Utf8(missing.GetNLSRequest()),
            "Impossible to synchronize : the reference Sketch.1 of the import  is missing");
  EXPECT_EQ(Utf8(missing.GetNLSDiagnostic()), "Sketch.1");

  // With both names given, each fills its own mark, first the reference and then the import.
  const QORMfErrSynchroInconsistent inconsistent(L"", L"Sketch.1", L"Import.2");
  EXPECT_EQ(Utf8(inconsistent.GetNLSRequest()),
            "Impossible to synchronize : the reference Sketch.1 is inconsistent with the import Import.2");
  // Without parameters the plain row holds the marks as plain characters.
  EXPECT_EQ(Utf8(QORMfErrSynchroNonUpdatableReference().GetNLSDiagnostic()),
            "Impossible to synchronize : the reference /p1 of the import /p2 is not updatable.");
}

// Ties the class names to the catalog: renaming a class without renaming its entry, or adding one
// without a sentence, fails here.
TEST(ErrorMessages, EveryMessageKeyHasASentenceInTheCatalog) {
  int keys = 0;
  ForEachClass([&](auto expected) {
    using Error = typename decltype(expected)::error;
    // The pointer skips the three letters QOR inside the class name and makes no copy: QORMfErrCCP
    // gives MfErrCCP.
    const char* key = Error::MetaObject()->GetName() + 3;  // QORMfErrX has the key MfErrX
    QORUnicodeString text;
    EXPECT_EQ(QORMsgCatalog::Lookup(nlsMfErrCatalog, key, text), 1) << key;
    // A found entry could still be empty, so a sentence must have at least 11 characters.
    EXPECT_GT(text.GetLengthInChar(), 10) << key;
    ++keys;
  });
  EXPECT_EQ(keys, 33);
  // The errors without rows take their request and diagnostic from the catalog.
  const auto shape = QORMake<QORMfErrImportQORShape>();
  EXPECT_EQ(Utf8(shape->GetNLSRequest()), "The shape cannot be imported.");
  EXPECT_FALSE(shape->GetNLSDiagnostic().IsEmpty());
}
