// Paths of a part's features: their names for traces, their lists, their cuts and their searches.

#include <gtest/gtest.h>

#include "Host/Features/QORIAlias.h"
#include "Host/Frame/QORRecord.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Visualization/QORIPathAccess.h"
#include "Kivaform/QORZvrReplace/QORMcoPathAnalyse.h"
#include "Workbench/Builder/Part.h"

namespace {

// The cast result is used without a check, so the feature must answer QORIAlias.
std::wstring AliasOf(const QORISpecObject_var& feature) { return As<QORIAlias>(feature)->GetAlias().Str(); }

// Each test gets a new part with one pad, the pad's path, and the aliases of its three elements
// from which the expected names are put together.
class PathOfAPad : public ::testing::Test {
 protected:
  void SetUp() override {
    pad = part.Pad(Workbench::Rectangle(100, 50), 20);
    path = As<QORIPathAccess>(pad.Spec())->GetPathElement();
    top = AliasOf(part.PartFeature());
    body = AliasOf(part.MainBody());
    leaf = AliasOf(pad.Spec());
  }
  // One test leaves a record open. Without this close, its replay level could carry over into the
  // naming checks of the next test.
  void TearDown() override { QORRecord::Close(); }
  // The text in before is already in the string when PathName runs, which shows what becomes of a
  // caller's content.
  std::wstring Named(int depth, const wchar_t* before = L"") const {
    QORUnicodeString name(before);
    EXPECT_EQ(QORMcoPathAnalyse(path.Get()).PathName(name, depth), S_OK);
    return name.Str();
  }

  Workbench::Part part;
  Workbench::Feature pad;
  QORPathElement_var path;
  std::wstring top, body, leaf;
};

}  // namespace

TEST_F(PathOfAPad, IsNamedTopFirstAndCutAtTheDepth) {
  ASSERT_EQ(path->GetSize(), 3);
  // With an empty alias, a name that lost an element could still equal the expected text.
  ASSERT_FALSE(top.empty() || body.empty() || leaf.empty());
  EXPECT_EQ(Named(-1), top + L"\\" + body + L"\\" + leaf);
  // The depth counts elements from the leaf: 2 of the 3 keeps body and pad and drops the top,
  // while -1 cuts nothing.
  EXPECT_EQ(Named(2), body + L"\\" + leaf);
  EXPECT_EQ(Named(1), leaf);
  EXPECT_EQ(Named(0), L"");
  EXPECT_EQ(Named(1, L"|kept"), leaf + L"|kept") << "what the caller had stays at the end";
  EXPECT_EQ(QORMcoPathAnalyse::PathName(pad.Spec(), -1).Str(), Named(-1));
  EXPECT_EQ(QORMcoPathAnalyse::PathName(QORMake<QORBaseUnknown>(), -1).Str(), L"");
}

TEST_F(PathOfAPad, ReplayingAnOldSessionNamesItTheOldWay) {
  QORRecord::Open(1);
  // With no software level recorded, the replayed form ends in a separator, and a cut name starts
  // with three dots, so depth 0 leaves just the dots and a separator.
  EXPECT_EQ(Named(-1), top + L"\\" + body + L"\\" + leaf + L"\\");
  EXPECT_EQ(Named(2), L"...\\" + body + L"\\" + leaf + L"\\");
  EXPECT_EQ(Named(1), L"...\\" + leaf + L"\\");
  EXPECT_EQ(Named(0), L"...\\");

  // The session is still a replay, so it is the recorded level that brings back the new form.
  QORRecord::GetMain()->SetSoftwareRecordLevel("IADRecordLevel", 2);
  EXPECT_EQ(Named(2), body + L"\\" + leaf) << "a session of newer software";
  QORRecord::Open(0);
  EXPECT_EQ(Named(2), body + L"\\" + leaf) << "a session being captured";
}

TEST_F(PathOfAPad, AnObjectWithoutAliasAddsNoSeparator) {
  // The path grows upwards from the pad: plain object, then part feature. The middle one has no
  // alias and must not leave two separators in a row.
  QORPathElement_var bare = QORMake<QORPathElement>(pad.Spec().Get());
  bare->AddFatherElement(QORMake<QORBaseUnknown>().Get());
  bare->AddFatherElement(part.PartFeature().Get());
  QORUnicodeString name;
  QORMcoPathAnalyse(bare.Get()).PathName(name, -1);
  EXPECT_EQ(name.Str(), top + L"\\" + leaf);

  QORUnicodeString kept(L"kept");
  QORMcoPathAnalyse(QORMake<QORPathElement>(QORMake<QORBaseUnknown>().Get()).Get()).LeafName(kept);
  EXPECT_EQ(kept.Str(), L"kept");
  // LeafName replaces the caller's text once the leaf has an alias, whereas PathName puts the name
  // before it.
  QORMcoPathAnalyse(path.Get()).LeafName(kept);
  EXPECT_EQ(kept.Str(), leaf);
}

TEST_F(PathOfAPad, PathsOfAListKeepOneEntryPerElement) {
  // The list starts with one entry, so a size of 3 rather than 4 shows the emptying.
  QORListValQORBaseUnknown_var paths{pad.Spec()};
  EXPECT_EQ(QORMcoPathAnalyse::FromListToPathList({pad.Spec(), QORBaseUnknown_var(), part.MainBody()}, nullptr, paths),
            S_OK);
  ASSERT_EQ(paths.Size(), 3) << "emptied first";
  // Positions count from 1. The null input keeps its place, so each result stays at the index of
  // its input.
  EXPECT_FALSE(paths[2]);
  EXPECT_EQ(QORMcoPathAnalyse(As<QORPathElement>(paths[1]).Get()).Leaf(), pad.Spec());
  EXPECT_EQ(QORMcoPathAnalyse(As<QORPathElement>(paths[3]).Get()).Leaf(), part.MainBody());
}

TEST_F(PathOfAPad, SearchesGoByInterfaceOrByTheExactTypeName) {
  const QORMcoPathAnalyse analysed(path.Get());
  EXPECT_EQ(analysed.Search(QORIMechanicalTool::IID()), part.MainBody());
  EXPECT_EQ(analysed.SearchA(part.MainBody()->GetImpl(0)->IsA()), part.MainBody());
  EXPECT_FALSE(analysed.SearchA("MechanicalTool")) << "a kind of the type is not the type";
  EXPECT_FALSE(analysed.SearchA("NoSuchType"));
}

TEST_F(PathOfAPad, ASubPathEndsAtTheElementOrAtTheBrotherThatStandsForIt) {
  const QORMcoPathAnalyse analysed(path.Get());
  QORPathElement_var cut;
  EXPECT_EQ(analysed.GetSubPath(pad.Spec().Get(), cut), S_OK);
  EXPECT_TRUE(cut->IsSamePath(*path));

  const auto set = part.NewGeometricalSet();
  const QORListValQORBaseUnknown_var brothers{set.Spec()};
  QORPathElement_var withBrother = QORMake<QORPathElement>(pad.Spec().Get());
  // The set is not an element of the path, just a brother of the body. Cutting at it puts the set
  // in the body's place and drops the pad, which leaves two elements.
  withBrother->AddFatherElement(part.MainBody().Get(), &brothers);
  withBrother->AddFatherElement(part.PartFeature().Get());
  EXPECT_EQ(QORMcoPathAnalyse(withBrother.Get()).GetSubPath(set.Spec().Get(), cut), S_OK);
  ASSERT_EQ(cut->GetSize(), 2);
  EXPECT_EQ(cut->GetLeaf(), set.Spec());
  EXPECT_EQ(cut->GetTop(), part.PartFeature());

  // The previous call left a path in cut, so the next check shows that a failure empties the
  // output.
  EXPECT_EQ(analysed.GetSubPath(nullptr, cut), E_FAIL);
  EXPECT_FALSE(cut);
}

TEST_F(PathOfAPad, AMergedPathNeedsASharedTop) {
  QORPathElement_var merged;
  // This path is body and pad. Its top, the body, also lies in the full path, so the merge gives
  // part, body and pad.
  const QORPathElement_var below = QORMake<QORPathElement>(part.MainBody().Get());
  below->AddChildElement(pad.Spec().Get());
  EXPECT_EQ(QORMcoPathAnalyse::CreateMergedPath(below.Get(), path.Get(), merged), S_OK);
  EXPECT_TRUE(merged->IsSamePath(*path));

  merged = nullptr;
  const QORPathElement_var apart = QORMake<QORPathElement>(QORMake<QORBaseUnknown>().Get());
  EXPECT_EQ(QORMcoPathAnalyse::CreateMergedPath(apart.Get(), path.Get(), merged), E_FAIL);
  EXPECT_FALSE(merged);
  EXPECT_EQ(QORMcoPathAnalyse::CreateMergedPath(nullptr, path.Get(), merged), E_INVALIDARG);
}
