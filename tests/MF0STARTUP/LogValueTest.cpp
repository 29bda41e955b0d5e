// The values of a generic feature's log: literals and their arrays, collections in the order of their
// keys, indexed arrays, equality and copies, and the geometry-to-store values made from a result body of
// a workbench part with its journal and operands.

#include <gtest/gtest.h>

#include "Host/Kernel/QORRZLJournalList.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORUseHandle.h"
#include "Kivaform/MF0STARTUP/QORZvrLogValue.h"
#include "Workbench/Builder/Part.h"

namespace {

namespace Keys = QORZviLogProtocolKeys;
using Value = std::unique_ptr<QORZviLogValue>;

// The factory in the fixture makes the values; the tests then read them back through the getters
// and check the codes in the breadcrumbs. Only the geometry test needs a workbench part.
class LogValues : public ::testing::Test {
 protected:
  // The result is often a temporary passed as *Integer(n) that dies at the end of the statement,
  // so whatever stores it must keep content of its own.
  Value Integer(int number) {
    Value value;
    EXPECT_EQ(factory_.CreateLogLitteral(number, value), S_OK);
    return value;
  }
  QORZvrLogValueFactory factory_;
};

TEST_F(LogValues, ArraysAreReadOnlyByTheArrayGettersWhichAppend) {
  Value flags;
  // Only the low-order byte decides: 0 gives 0, 1 and 2 give 1, and 256 is 0x100, whose low byte
  // is 0.
  ASSERT_EQ(factory_.CreateLogLitteralBooleanArray(QORRawCollint{0, 1, 2, 256}, flags), S_OK);
  EXPECT_TRUE(flags->IsArray());
  QORBreadcrumbRecorder recorder;
  bool flag = true;
  EXPECT_EQ(flags->GetBoolean(Keys::Litteral::_Value, flag), E_FAIL);
  EXPECT_TRUE(recorder.Has(10, "QORZvrLogValue::GetBoolean"));
  // Starts with a 7 so that the comparison shows the getter appending after what the caller had.
  QORRawCollint read{7};
  ASSERT_EQ(flags->GetBooleanArray(Keys::Litteral::_Value, read), S_OK);
  EXPECT_EQ(read, (QORRawCollint{7, 0, 1, 1, 0})) << "appended; only the low-order byte counts";

  Value empty;
  ASSERT_EQ(factory_.CreateLogLitteralArray(QORRawColldouble(), empty), S_OK);
  // An empty array reads successfully and adds nothing, so the 1.5 stays alone; a wrong key is a
  // failure instead.
  QORRawColldouble doubles{1.5};
  EXPECT_EQ(empty->GetDoubleArray(Keys::Litteral::_Value, doubles), S_OK);
  EXPECT_EQ(doubles, QORRawColldouble{1.5});
  EXPECT_EQ(empty->GetDoubleArray("Elsewhere", doubles), E_FAIL);
  EXPECT_TRUE(recorder.Has(100, "QORZvrLogValue::GetDoubleArray"));

  Value texts;
  ASSERT_EQ(factory_.CreateLogLitteralArray(QORListValQORUnicodeString{L"a", L"b"}, texts), S_OK);
  QORListValQORUnicodeString strings;
  ASSERT_EQ(texts->GetStringArray(Keys::Litteral::_Value, strings), S_OK);
  EXPECT_EQ(strings, (QORListValQORUnicodeString{L"a", L"b"}));
  QORRawCollint numbers{9};
  EXPECT_EQ(texts->GetIntegerArray(Keys::Litteral::_Value, numbers), E_FAIL);
  EXPECT_TRUE(recorder.Has(201, "QORZvrLogValue::GetIntegerArray")) << "the first element fails to convert";
}

TEST_F(LogValues, ACollectionKeepsItsKeysInTheOrderOfTheirFirstInsertion) {
  Value collection;
  ASSERT_EQ(factory_.CreateLogCollection(collection), S_OK);
  EXPECT_EQ(collection->Size(), 0);
  Value array;
  ASSERT_EQ(factory_.CreateLogLitteralArray(QORRawCollint{1, 2}, array), S_OK);
  ASSERT_EQ(collection->SetLogValue("b", *Integer(1)), S_OK);
  ASSERT_EQ(collection->SetLogValue("a", *array), S_OK);
  // Writing b again replaces its value but neither adds an entry nor moves the key, so the size is
  // b, a and the key order, 3 in all.
  ASSERT_EQ(collection->SetLogValue("b", *Integer(2)), S_OK);
  EXPECT_EQ(collection->Size(), 3) << "two entries and the key order";

  QORListValQORUnicodeString order;
  ASSERT_EQ(collection->GetStringArray(Keys::Parameters::_ListKeys, order), S_OK);
  EXPECT_EQ(order, (QORListValQORUnicodeString{L"b", L"a"}));
  Value read;
  ASSERT_EQ(collection->GetLogValue("b", read), S_OK);
  int number = 0;
  EXPECT_EQ(read->GetInteger(Keys::Litteral::_Value, number), S_OK);
  EXPECT_EQ(number, 2) << "the second write replaced the first";
  ASSERT_EQ(collection->GetLogValue("a", read), S_OK);
  EXPECT_TRUE(read->IsArray()) << "an array comes back as an array";
  EXPECT_EQ(read->IsEqual(*array), 1);

  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(collection->GetLogValue("missing", read), E_FAIL);
  EXPECT_TRUE(recorder.Has(100, "QORZvrLogValue::GetLogValue"));
  EXPECT_EQ(array->SetLogValue("c", *Integer(3)), E_FAIL) << "an array is no collection";
  EXPECT_TRUE(recorder.Has(10, "QORZvrLogValue::SetLogValue"));
}

TEST_F(LogValues, AnIndexedArrayAppendsAtBothEndsAndReplacesInside) {
  // SetArray turns the literal into an empty indexed array; its 0 is gone, as the size shows.
  Value array = Integer(0);
  ASSERT_EQ(array->SetArray(), S_OK);
  EXPECT_EQ(array->Size(), 0);
  // Reading positions count from 1. Writing at 0 gives [1]; 2 is one past the size of 1 and
  // appends, giving [1, 2]; 1 lies inside and replaces, giving [10, 2].
  ASSERT_EQ(array->SetLogValue(0u, *Integer(1)), S_OK);
  ASSERT_EQ(array->SetLogValue(2u, *Integer(2)), S_OK);
  ASSERT_EQ(array->SetLogValue(1u, *Integer(10)), S_OK);
  EXPECT_EQ(array->Size(), 2);
  Value read;
  int number = 0;
  ASSERT_EQ(array->GetLogValue(1u, read), S_OK);
  EXPECT_EQ(read->GetInteger(Keys::Litteral::_Value, number), S_OK);
  EXPECT_EQ(number, 10);
  ASSERT_EQ(array->GetLogValue(2u, read), S_OK);
  EXPECT_EQ(read->GetInteger(Keys::Litteral::_Value, number), S_OK);
  EXPECT_EQ(number, 2);

  QORBreadcrumbRecorder recorder;
  // With a size of 2, position 4 would leave a gap at 3 and is refused.
  EXPECT_EQ(array->SetLogValue(4u, *Integer(4)), E_FAIL);
  EXPECT_TRUE(recorder.Has(10, "QORZvrLogValue::SetLogValue"));
  // Position 0 is for writing only, and reading it fails with a code of its own; 3 is past the
  // end.
  EXPECT_EQ(array->GetLogValue(0u, read), E_FAIL);
  EXPECT_TRUE(recorder.Has(100, "QORZvrLogValue::GetLogValue"));
  EXPECT_EQ(array->GetLogValue(3u, read), E_FAIL);
  EXPECT_TRUE(recorder.Has(10, "QORZvrLogValue::GetLogValue"));
}

TEST_F(LogValues, EqualityAsksTypeArrayFlagAndContent) {
  Value text;
  ASSERT_EQ(factory_.CreateLogLitteral(QORUnicodeString(L"3"), text), S_OK);
  Value copy;
  // The temporary is destroyed with this statement, so the copy must stand on its own when it is
  // compared below.
  ASSERT_EQ(static_cast<QORZvrLogValue&>(*Integer(3)).Duplicate(copy), S_OK);
  EXPECT_EQ(copy->IsEqual(*Integer(3)), 1);
  EXPECT_TRUE(*copy == *Integer(3));
  EXPECT_TRUE(*copy != *Integer(4));

  struct Case {
    const char* why;
    Value other;
    int code;
  };
  // Each case differs from Integer(3) in one respect, so its code tells which comparison stopped
  // it. Here the content stays 3 and only the type changes.
  Value relabelled = Integer(3);
  ASSERT_EQ(relabelled->SetType(Keys::LitteralDouble::_Type), S_OK);
  Value array;
  ASSERT_EQ(factory_.CreateLogLitteralArray(QORRawCollint{3}, array), S_OK);
  // Given the type of a single integer so that the type comparison passes and the array flag is
  // what decides.
  ASSERT_EQ(array->SetType(Keys::LitteralInteger::_Type), S_OK);
  Case cases[] = {{"the same content under another type", std::move(relabelled), 200},
                  {"an array", std::move(array), 300},
                  {"another content", Integer(4), 500}};
  for (Case& each : cases) {
    SCOPED_TRACE(each.why);
    QORBreadcrumbRecorder recorder;
    EXPECT_EQ(Integer(3)->IsEqual(*each.other), 0);
    EXPECT_TRUE(recorder.Has(each.code, "QORZvrLogValue::IsEqual"));
  }
  // The answer is an HRESULT, where S_OK is zero, so it can't be used as a bool.
  EXPECT_EQ(Integer(3)->IsType(Keys::LitteralInteger::_Type), S_OK);
  EXPECT_EQ(Integer(3)->IsType(Keys::LitteralDouble::_Type), E_FAIL);
}

TEST_F(LogValues, AGeometryToStoreCarriesBodyJournalAndOperands) {
  Workbench::Part part;
  const auto pad = part.Pad(Workbench::Rectangle(0, 0, 100, 50), 20);
  const auto other = part.Pad(Workbench::Rectangle(200, 0, 300, 50), 10);
  part.Update();
  const QORBody_var result = pad.Result();
  ASSERT_TRUE(result);

  // Adopt takes over the use that the new journal starts with, so the count is 1 here, 2 while the
  // builder holds it and 1 again after the block.
  const auto held = QORUseHandle<QORRZLJournalList>::Adopt(new QORRZLJournalList(nullptr));  // this test's use
  QORRZLJournalList* journal = held.Get();
  {
    const auto geometry = factory_.CreateGeometryToStore();
    QORBreadcrumbRecorder recorder;
    ASSERT_EQ(geometry->SetBody(result), S_OK);
    EXPECT_EQ(geometry->SetBody(other.Result()), E_FAIL);
    EXPECT_TRUE(recorder.Has(100, "QORZvrGeometryToStore::SetBody"));
    ASSERT_EQ(geometry->SetJournal(journal), S_OK);
    QORRZLJournalList refused(nullptr);
    EXPECT_EQ(geometry->SetJournal(&refused), E_FAIL);
    EXPECT_TRUE(recorder.Has(100, "QORZvrGeometryToStore::SetJournal"));
    EXPECT_EQ(journal->GetUseCount(), 2) << "the builder took one use";
    QORZviGeometryToStoreOperand* operand = nullptr;
    ASSERT_EQ(geometry->CreateOperand(operand), S_OK);
    operand->SetBody(other.Result());
    operand->SetKey(QORZviGeometryToStoreOperand::Key2);
    operand->SetCopyMode(QORZviGeometryToStoreOperand::NoCopy);

    // Declared after the builder, so it is destroyed first: the value only points at the journal
    // and would not keep it alive.
    Value value;
    ASSERT_EQ(factory_.CreateLogGeometryToStore(*geometry, value), S_OK);
    QORBody_var body;
    QORRZLJournalList* stored = nullptr;
    QORListPtrQORBaseUnknown operands;
    QORRawCollint keys, modes;
    const auto& impl = *QORZvrLogValue::SafeCastToQORZvrLogValue(*value);
    ASSERT_EQ(impl.GetGeometryToStore(body, stored, operands, keys, modes), S_OK);
    EXPECT_EQ(body, result) << "the first body was kept";
    EXPECT_EQ(stored, journal) << "the first journal was kept";
    EXPECT_EQ(impl.GetJournalList(), journal);
    EXPECT_EQ(journal->GetUseCount(), 2) << "the journal is lent: the value takes no use of it";
    ASSERT_EQ(operands.Size(), 1);
    // The operand comes back as the body's implementation object, not the handle that was set; the
    // key and mode below are the numbers behind Key2 and NoCopy.
    EXPECT_EQ(operands[1], other.Result()->GetImpl());
    EXPECT_EQ(keys, QORRawCollint{2});
    EXPECT_EQ(modes, QORRawCollint{2});

    // A builder with nothing set makes no value, and it has no operand at position 1 until
    // CreateOperand is called.
    const auto empty = factory_.CreateGeometryToStore();
    EXPECT_EQ(factory_.CreateLogGeometryToStore(*empty, value), E_FAIL);
    EXPECT_TRUE(recorder.Has(100, "QORZvrLogValueFactory::CreateLogGeometryToStore"));
    QORZviGeometryToStoreOperand* none = nullptr;
    EXPECT_EQ(empty->GetOperand(1, none), E_FAIL);
  }
  EXPECT_EQ(journal->GetUseCount(), 1) << "the builder gave its use back";

  Value geometry;
  ASSERT_EQ(factory_.CreateLogGeometry(result, geometry), S_OK);
  QORBaseUnknown_var object;
  ASSERT_EQ(geometry->GetModelObject(Keys::Geometry::_Body, object), S_OK);
  EXPECT_EQ(object.Get(), result->GetImpl());
  EXPECT_EQ(factory_.CreateLogGeometry(QORBody_var(), geometry), E_FAIL);
  Value bodies;
  ASSERT_EQ(factory_.CreateLogGeometryArray(QORListPtrQORBody{result.Get(), other.Result().Get()}, bodies), S_OK);
  QORListPtrQORBaseUnknown objects;
  ASSERT_EQ(bodies->GetModelObjectArray(Keys::Geometry::_Body, objects), S_OK);
  EXPECT_EQ(objects.Size(), 2);
  QORBreadcrumbRecorder recorder;
  // One null body refuses the whole list, and the crumb carries the text of the single-geometry
  // call.
  EXPECT_EQ(factory_.CreateLogGeometryArray(QORListPtrQORBody{result.Get(), nullptr}, bodies), E_FAIL);
  EXPECT_TRUE(recorder.Has(100, "QORZvrLogValueFactory::CreateLogGeometry"));
  // The list still holds the 2 objects read above, so the zero below shows that a failed read
  // empties it.
  EXPECT_EQ(geometry->GetModelObjectArray(Keys::Geometry::_Body, objects), E_FAIL) << "a single body is no list";
  EXPECT_EQ(objects.Size(), 0) << "emptied on failure";
}

TEST_F(LogValues, AValueWithoutAJournalLendsNoneAndSaysWhy) {
  using Data = QORZvrLogData;
  const auto withJournal = [](QORRZLJournalList* journal) {
    Data::Map map;
    map[Keys::GeometryToStore::_JournalList.Str()] = Data(journal);
    return Data(std::move(map));
  };
  // The array case has a null journal as well, yet leaves 10: the array flag is asked before the
  // entry. A missing entry gives 100 and an entry holding null gives 200, though the caller gets
  // null each time.
  const struct {
    const char* what;
    QORZvrLogValue value;
    int code;
  } cases[] = {
      {"an array", QORZvrLogValue(withJournal(nullptr), Keys::GeometryToStore::_Type, true), 10},
      {"no journal entry", QORZvrLogValue(Data(Data::Map()), Keys::GeometryToStore::_Type, false), 100},
      {"a null journal", QORZvrLogValue(withJournal(nullptr), Keys::GeometryToStore::_Type, false), 200},
  };
  for (const auto& each : cases) {
    QORBreadcrumbRecorder recorder;
    EXPECT_EQ(each.value.GetJournalList(), nullptr) << each.what;
    EXPECT_TRUE(recorder.Has(each.code, "QORZvrLogValue::GetJournalList")) << each.what;
  }
}

}  // namespace
