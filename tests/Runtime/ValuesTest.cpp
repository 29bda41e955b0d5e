// Lists, strings, errors and their messages, breadcrumbs, catalogs.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORError.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORListMembership.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Runtime/QORMsgCatalog.h"
#include "Host/Runtime/QORString.h"

// Pins down the contracts of the runtime's value types: lists numbered from 1, strings held wide
// but exchanged as UTF-8, errors with composed messages, and the catalogs and markup around them.
// The tests stand alone, except that the error tests share TestTableError, a small error class
// that brings its own message rows and is registered here. Two facilities reach beyond a single
// object: the last recorded error, which its test clears again, and the breadcrumbs, which a
// recorder sees only while it lives.
TEST(List, CountsFromOneAndChecksBounds) {
  QORRawCollint list{10, 20, 30};
  EXPECT_EQ(list[1], 10);
  EXPECT_EQ(list.Locate(30), 3);
  EXPECT_EQ(list.Locate(99), 0);
  // The list holds three items, so position 4 is one past the end and the insertion appends.
  // Further down, position 7 in a list of four would leave a gap and throws.
  list.InsertAt(4, 40);
  EXPECT_EQ(list[4], 40);
  // With four items the valid positions are 1 to 4; 0 and 5 are the nearest ones outside at either
  // end.
  EXPECT_THROW(list[0], QORThrown);
  EXPECT_THROW(list[5], QORThrown);
  EXPECT_THROW(list.InsertAt(7, 1), QORThrown);
}

TEST(List, RemovesDuplicatesKeepingTheFirst) {
  QORRawCollint list{3, 1, 3, 2, 1};
  // The result is the number of items removed: five items leave three, so 2.
  EXPECT_EQ(list.RemoveDuplicates(), 2);
  EXPECT_EQ(list, (QORRawCollint{3, 1, 2}));
}

TEST(List, AListAppendedToItselfHoldsItsItemsTwice) {
  // Built from a list of items, it is full: appending makes it move its items to a larger room first.
  QORList<std::string> words{"pad", "hole"};
  // The argument is the list that grows. Were the items read from the old room after the move, the
  // strings copied would already be destroyed.
  words.Append(words);
  EXPECT_EQ(words, (QORList<std::string>{"pad", "hole", "pad", "hole"}));
  QORRawCollint numbers{1, 2, 3};
  numbers.Append(numbers);
  numbers.Append(numbers);
  EXPECT_EQ(numbers, (QORRawCollint{1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3}));
}

TEST(List, AppendsOnceAndNeverANullButAnyNumber) {
  int first = 1, second = 2;
  QORList<int*> pointers{&first};
  AppendOnce(pointers, &first);
  // For pointers a null is skipped, just like an address already held; neither changes the list.
  AppendOnce(pointers, nullptr);
  AppendOnce(pointers, &second);
  EXPECT_EQ(pointers, (QORList<int*>{&first, &second}));

  QORRawCollint numbers{5};
  // For numbers 0 is an ordinary value, so the null rule must not apply to it.
  AppendOnce(numbers, 0);
  AppendOnce(numbers, 5);
  // Each item is checked against the list as it grows: 7 is added, 0 is already there, the second
  // 7 meets the first, and 8 is added.
  AppendOnce(numbers, QORRawCollint{7, 0, 7, 8});
  EXPECT_EQ(numbers, (QORRawCollint{5, 0, 7, 8}));
}

TEST(List, AppendsWhatIsThereHoweverOftenButNeverANull) {
  int first = 1;
  QORList<const int*> pointers;
  AppendWhenThere(pointers, nullptr);
  AppendWhenThere(pointers, &first);
  AppendWhenThere(pointers, &first);
  EXPECT_EQ(pointers, (QORList<const int*>{&first, &first}));
}

TEST(List, ContainsAnEqualItemOfAnyRangeAndANullWhereOneIsHeld) {
  const QORRawCollint numbers{5, 0, 7};
  EXPECT_TRUE(Contains(numbers, 0));
  // The item sought may have another type than the items held; here 64 bits are compared with int.
  EXPECT_TRUE(Contains(numbers, std::int64_t{7}));
  EXPECT_FALSE(Contains(numbers, 6));
  EXPECT_FALSE(Contains(QORRawCollint{}, 0));

  // Both hold 1, so a comparison of what the pointers point at would wrongly find the second.
  int first = 1, second = 1;
  const std::vector<const int*> pointers{&first, nullptr};
  EXPECT_TRUE(Contains(pointers, &first));
  EXPECT_FALSE(Contains(pointers, &second)) << "pointers compare by address, not by what they point at";
  EXPECT_TRUE(Contains(pointers, nullptr));
  EXPECT_FALSE(Contains(std::vector<const int*>{&first}, nullptr));
}

TEST(List, SortSurvivesAComparisonThatIsNoOrder) {
  // +1 when incomparable, as some callers answer: the sort must end and keep every item.
  QORRawCollint list{5, 3, 9, 1, 7, 2};
  // For 5 and 2 this answers +1 in both orders, so each claims to come after the other. std::sort
  // has undefined behaviour with such a comparison; only the size is checked, as no order can be
  // expected.
  list.Sort([](int a, int b) { return (a % 2 == b % 2) ? (a < b ? -1 : a > b) : 1; });
  EXPECT_EQ(list.Size(), 6);
  QORRawCollint sorted{1, 2, 3, 5, 7, 9};
  list.Sort([](int a, int b) { return a < b ? -1 : a > b; });
  EXPECT_EQ(list, sorted);
}

TEST(String, ConvertsBetweenUtf8AndWide) {
  QORUnicodeString text("Bohrung Ø 10");
  // Characters are counted, not bytes: Ø takes two bytes in UTF-8, so the text has 13 bytes but 12
  // characters.
  EXPECT_EQ(text.GetLengthInChar(), 12);
  EXPECT_EQ(text.ConvertToChar(), "Bohrung Ø 10");
  EXPECT_EQ(QORUnicodeString::BuildFromNum(2.5).ConvertToChar(), "2.5");
  QORUnicodeString repeated("a-b-c");
  EXPECT_EQ(repeated.ReplaceAll("-", "+"), 2);
  EXPECT_EQ(repeated, QORUnicodeString("a+b+c"));
}

TEST(String, WritesAndReadsNumbersBeyondThirtyTwoBitsWhole) {
  // Cut to 32 bits, this number would come out as -705032704.
  EXPECT_EQ(QORUnicodeString::BuildFromNum(std::int64_t{-5000000000}).ConvertToChar(), "-5000000000");

  // The error of a list position keeps the position and the size whole, wherever long has 32 bits.
  const auto error = QORMake<QORIndexError>("cells", std::int64_t{5000000000}, std::int64_t{3});
  EXPECT_EQ(error->GetNLSDiagnostic().ConvertToChar(), "cells: position 5000000000 is not between 1 and 3.");
}

TEST(String, ReadsALeadingNumberOnlyWithinTheRangeOfInt) {
  struct Case {
    const char* text;
    QORNumberRead read;
    int number;
  };
  // The lowest int is written as -2147483647 - 1 because the literal 2147483648 does not fit an
  // int before the minus is applied.
  const Case cases[] = {{"42", QORNumberRead::Read, 42},
                        {"  -7 and more", QORNumberRead::Read, -7},
                        {"+3", QORNumberRead::Read, 3},
                        {"2147483647", QORNumberRead::Read, 2147483647},
                        {"-2147483648", QORNumberRead::Read, -2147483647 - 1},
                        {"2147483648", QORNumberRead::OutOfRange, 99},
                        {"4294967296", QORNumberRead::OutOfRange, 99},  // whose low 32 bits make 0
                        {"-99999999999999999999999", QORNumberRead::OutOfRange, 99},
                        {"", QORNumberRead::NoNumber, 99},
                        {"x12", QORNumberRead::NoNumber, 99},
                        {nullptr, QORNumberRead::NoNumber, 99}};
  for (const Case& given : cases) {
    // 99 is also the number expected of every case that is not read, which shows that a failed
    // read does not write to its output.
    int number = 99;
    EXPECT_EQ(QORReadLeadingInt(given.text, number), given.read) << (given.text ? given.text : "(null)");
    EXPECT_EQ(number, given.number) << (given.text ? given.text : "(null)") << ": left alone unless read";
  }
}

namespace {
class TestTableError : public QORInternalError {
  QOR_CLASS(TestTableError);

 public:
  using QORInternalError::QORInternalError;
  void GetErrorTable(int& count, const QORErrorTableRow*& rows) const override {
    // Static, because the caller receives a pointer to the rows that must stay valid after the
    // call.
    static const QORErrorTableRow table[] = {
        {0x20001, "Broken", QORComposeMessage({"Broken"}), QORComposeMessage({"the part is broken."})},
        {0x20002, "Broken_", QORComposeMessage({"Broken"}),
         QORComposeMessage({"the index ", QORMessagePiece::Text(1), " is ", QORMessagePiece::Int(1), "."})},
    };
    count = 2;
    rows = table;
  }
};
}  // namespace
QOR_REGISTER(TestTableError).Base("QORInternalError");

TEST(Error, ShowsTheParameterRowWhenAPlainErrorHasParameters) {
  auto plain = QORMake<TestTableError>(0x20001, "Broken", "NoSuchCatalog");
  EXPECT_EQ(plain->GetNLSDiagnostic().ConvertToChar(), "the part is broken.");
  auto named = QORMake<TestTableError>(0x20001, "Broken", "NoSuchCatalog");
  // Code and key are the same as in the plain error; having a parameter is what selects the
  // "Broken_" row, whose Text(1) becomes "k".
  named->SetNLSParameters({QORUnicodeString("k")});
  // The integer slot was never given: it reads as empty.
  EXPECT_EQ(named->GetNLSDiagnostic().ConvertToChar(), "the index k is .");
  EXPECT_EQ(named->GetMessageText().ConvertToChar(), "Broken\nthe index k is .");
}

TEST(Error, AStoredErrorOutlivesItsThrow) {
  QORError_var stored;
  try {
    auto error = QORMake<QORInternalError>(1, "Key", "Catalog");
    stored = error;
    error->Throw("here.cpp", 12, 0);
  } catch (const QORThrown& thrown) {
    EXPECT_EQ(thrown.Get(), stored.Get());
    thrown.Flush();
  }
  // The thrown holder and the local one are gone by now, so the stored reference is the only one
  // left.
  EXPECT_EQ(stored->GetReferenceCount(), 1);
  EXPECT_STREQ(stored->GetSourceFileName(), "here.cpp");
  EXPECT_EQ(stored->GetSourceLineNumber(), 12);
}

TEST(Error, GetReturnRecordsTheLastError) {
  auto error = QORMake<QORInternalError>(1, "Key", "Catalog");
  // Without a return code of its own the error yields E_FAIL; once one is set, as below, that code
  // is returned instead.
  EXPECT_EQ(QORError::GetReturn(2, error.Get(), nullptr, "f.cpp", 3), E_FAIL);
  EXPECT_EQ(QORError::QORGetLastError().Get(), error.Get());
  error->SetReturnCode(E_INVALIDARG);
  EXPECT_EQ(QORError::GetReturn(2, error.Get()), E_INVALIDARG);
  // The last error outlives the call that recorded it, so it is cleared here rather than left for
  // later tests.
  QORError::ClearLastError();
  EXPECT_FALSE(QORError::QORGetLastError());
}

TEST(Breadcrumb, RecordersSeeWhatIsLeftWhileTheyLive) {
  // Left before any recorder exists, so the outer one must not report code 1 at the end.
  QORSysBftier(1, "before", 0);
  QORBreadcrumbRecorder outer;
  {
    QORBreadcrumbRecorder inner;
    constexpr QORTrail trail{"Erreur Test::Method"};
    EXPECT_EQ(trail.Fail(3001), E_FAIL);
    // Guard catches what the function throws, records its own code 3002 and answers E_FAIL, so
    // nothing escapes to the test.
    EXPECT_EQ(trail.Guard(3002, []() -> HRESULT { QORThrowError<QORInternalError>("f", 1, 1, "k", "c"); }), E_FAIL);
    EXPECT_EQ(inner.Codes(), (std::vector<int>{3001, 3002}));
  }
  EXPECT_TRUE(outer.Has(3001, "Erreur Test::Method"));
  EXPECT_FALSE(outer.Has(1));
}

TEST(Catalog, ReadsTheHostCatalogAndPutsParametersIn) {
  QORUnicodeString text;
  ASSERT_EQ(QORMsgCatalog::Lookup("QORHostError", "IndexOutOfRange.Diagnostic", text), 1);
  QORUnicodeString parameters[] = {QORUnicodeString("list"), QORUnicodeString("7")};
  // The text has a third place but only two parameters are given, so that place becomes empty.
  EXPECT_EQ(QORMsgCatalog::Substitute(text, parameters, 2).ConvertToChar(), "list: position 7 is not between 1 and .");
  EXPECT_EQ(QORMsgCatalog::BuildMessage("QORHostError", "Missing", nullptr, 0, "fallback").ConvertToChar(), "fallback");
}

#include "Host/Runtime/QORMarkup.h"

TEST(Markup, EscapesEveryCharacterThatMeansMarkup) {
  // The ampersands that the escapes bring in must not be escaped again: "<" gives "&lt;", not
  // "&amp;lt;".
  EXPECT_EQ(QOREscapeMarkup(std::string_view("Pad <1> & \"x\" 'y'")), "Pad &lt;1&gt; &amp; &quot;x&quot; &#39;y&#39;");
  EXPECT_EQ(QOREscapeMarkup(QORUnicodeString("plain")), "plain");
}

TEST(Error, PrintsItsHistoryWithItsClassAndSource) {
  auto error = QORMake<TestTableError>(0x20001, "Broken", "NoSuchCatalog");
  error->SetSourceContext("part.cpp", 7);
  const char* file = nullptr;
  int line = 0;
  error->GetSourceContext(file, line);
  EXPECT_STREQ(file, "part.cpp");
  EXPECT_EQ(line, 7);
  // The line joins the class name, the title, the diagnostic on a new line, and the source set
  // above as file:line.
  EXPECT_EQ(error->PrintHistory().ConvertToChar(), "TestTableError: Broken\nthe part is broken. (part.cpp:7)");
  EXPECT_EQ(error->GetNLSHelpContext(), 0);
}
