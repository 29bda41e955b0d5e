// Path analysis on paths of named and unnamed objects, and the order of features in an ordered set.

#include <gtest/gtest.h>

#include "Host/Features/QORIAlias.h"
#include "Host/Modeler/StartUps/QORIMechanicalRootFactory.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Visualization/QORIPathAccess.h"
#include "Kivaform/QORZvrServices/QORZVPathAnalysis.h"
#include "Kivaform/QORZvrServices/QORZVServicesForLinearBody.h"
#include "Kivaform/QORZvrServices/QORZvrOrderingServices.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"
#include "Workbench/Builder/Part.h"

/// An object shown under a name.
class PathTestNamed : public QORIAlias {
  QOR_CLASS(PathTestNamed);

 public:
  explicit PathTestNamed(const wchar_t* name) : name_(name) {}
  QORUnicodeString GetAlias() override { return name_; }
  void SetAlias(const QORUnicodeString& name) override { name_ = name; }

 private:
  QORUnicodeString name_;
};
QOR_REGISTER(PathTestNamed).Answers<QORIAlias>();

/// An object that knows its own path.
class PathTestKnown : public QORIPathAccess {
  QOR_CLASS(PathTestKnown);

 public:
  // Path that leads to this object. Left null, the object's path consists of itself alone.
  QORPathElement_var above;
  QORPathElement_var GetPathElement() override {
    // The clone matters: the object is appended to the path, so working on above itself would
    // lengthen it with each call, and a second call would give Body, known, known.
    QORPathElement_var path = above ? above->Clone() : QORMake<QORPathElement>();
    path->AddChildElement(this);
    return path;
  }
};
QOR_REGISTER(PathTestKnown).Answers<QORIPathAccess>();

/// An object that builds its path below the context it is given, under its own father.
class PathTestBuilt : public QORIBuildPath {
  QOR_CLASS(PathTestBuilt);

 public:
  QORBaseUnknown_var father;
  // The context is ignored on purpose of the double: the path made here is just father and this
  // object, and joining it to the context is left to the caller.
  HRESULT BuildPath(const QORPathElement*, QORPathElement_var& path) override {
    path = QORMake<QORPathElement>(father.Get());
    path->AddChildElement(this);
    return S_OK;
  }
};
QOR_REGISTER(PathTestBuilt).Answers<QORIBuildPath>();

namespace {

QORBaseUnknown_var Named(const wchar_t* name) { return QORMake<PathTestNamed>(name); }

/// Root \ Body \ Feature, with an unnamed object as a brother of the body.
struct Paths {
  // Members are initialised in the order they are declared. Make reads body and brother while it
  // builds named, so all five objects must stay declared above it.
  QORBaseUnknown_var root = Named(L"Root"), body = Named(L"Body"), feature = Named(L"Feature");
  QORBaseUnknown_var unnamed = QORMake<QORBaseUnknown>(), brother = QORMake<QORBaseUnknown>();
  QORPathElement_var named = Make({root, body, feature});
  QORPathElement_var Make(std::initializer_list<QORBaseUnknown_var> elements) {
    QORPathElement_var path = QORMake<QORPathElement>();
    for (const auto& element : elements) {
      const QORListValQORBaseUnknown_var brothers{brother};
      // Whenever body is added, brother goes in as its brother element; the other elements get
      // none. This lets a sub path be asked for by an object that is not itself an element of the
      // path.
      path->AddChildElement(element.Get(), element == body ? &brothers : nullptr);
    }
    return path;
  }
  static std::vector<QORBaseUnknown*> Elements(const QORPathElement_var& path) {
    std::vector<QORBaseUnknown*> elements;
    // Positions count from 1, and a null path gives an empty vector instead of being dereferenced.
    for (int position = 1; path && position <= path->GetSize(); ++position)
      elements.push_back(path->GetElement(position).Get());
    return elements;
  }
};

}  // namespace

// The depth counts elements from the leaf: -1 takes the whole path, 0 takes nothing, and a depth
// beyond the length is cut to the whole path. With Root, Body, Feature a depth of 2 drops Root and
// leaves "Body\Feature".
TEST(PathAnalysis, NamesReadFromTheTopAndCoverTheElementsNearestTheLeaf) {
  Paths paths;
  QORZVPathAnalysis analysis(paths.named.Get());
  struct Case {
    int depth;
    const wchar_t* name;
  };
  for (const Case& expected : {Case{-1, L"Root\\Body\\Feature"}, Case{0, L""}, Case{1, L"Feature"},
                               Case{2, L"Body\\Feature"}, Case{7, L"Root\\Body\\Feature"}}) {
    // Filled beforehand so that depth 0 has to empty the string, not merely leave it alone.
    QORUnicodeString name = L"stale";
    EXPECT_EQ(analysis.PathName(name, expected.depth), S_OK);
    EXPECT_EQ(name, QORUnicodeString(expected.name)) << "depth " << expected.depth;
  }
  QORUnicodeString leaf;
  EXPECT_EQ(analysis.LeafName(leaf), S_OK);
  EXPECT_EQ(leaf, QORUnicodeString(L"Feature"));
  EXPECT_EQ(analysis.Dump(), S_OK);
  QORBaseUnknown_var found;
  EXPECT_EQ(analysis.GetLeaf(found), S_OK);
  EXPECT_EQ(found, paths.feature);
}

TEST(PathAnalysis, AnUnnamedElementIsCalledByItsClass) {
  Paths paths;
  const QORPathElement_var path = paths.Make({paths.root, paths.unnamed});
  QORZVPathAnalysis analysis(path.Get());
  QORUnicodeString name;
  // The failure code says that the leaf has no name of its own; the string is filled all the same,
  // with "IsA" and the class name.
  EXPECT_EQ(analysis.LeafName(name), E_FAIL);
  EXPECT_EQ(name, QORUnicodeString(L"IsAQORBaseUnknown"));
  EXPECT_EQ(analysis.PathName(name, -1), S_OK);
  // Unlike LeafName, PathName succeeds with a fallback name. Such a name is followed by a
  // backslash even at the end of the path, whereas a path ending in a named element has none.
  EXPECT_EQ(name, QORUnicodeString(L"Root\\IsAQORBaseUnknown\\"));
  QORZVPathAnalysis empty(nullptr);
  // A null path is accepted: the call succeeds and empties the name left by the previous check.
  EXPECT_EQ(empty.PathName(name, -1), S_OK);
  EXPECT_TRUE(name.IsEmpty());
}

TEST(PathAnalysis, SubPathsEndAtTheElementOrAtTheBrotherThatIsIt) {
  Paths paths;
  QORZVPathAnalysis analysis(paths.named.Get());
  QORPathElement_var sub;
  EXPECT_EQ(analysis.GetSubPath(paths.body.Get(), sub), S_OK);
  EXPECT_EQ(Paths::Elements(sub), (std::vector<QORBaseUnknown*>{paths.root.Get(), paths.body.Get()}));
  // The brother takes the place of the element it stands beside: body gives way to brother after
  // Root, and Feature below is dropped.
  EXPECT_EQ(analysis.GetSubPath(paths.brother.Get(), sub), S_OK);
  EXPECT_EQ(Paths::Elements(sub), (std::vector<QORBaseUnknown*>{paths.root.Get(), paths.brother.Get()}));
  EXPECT_EQ(analysis.GetSubPath(paths.unnamed.Get(), sub), E_FAIL);
  // sub still held the path from the call before, so null here shows that a failed search clears
  // the output.
  EXPECT_FALSE(sub);
  EXPECT_EQ(analysis.GetSubPath(nullptr, sub), E_INVALIDARG);
  // The analysed path stays whole.
  EXPECT_EQ(paths.named->GetSize(), 3);
}

TEST(PathAnalysis, SearchesFromTheLeafUp) {
  Paths paths;
  const QORPathElement_var path = paths.Make({paths.root, paths.unnamed, paths.feature});
  QORZVPathAnalysis analysis(path.Get());
  QORBaseUnknown_var found;
  // Root and Feature both answer the interface; the one nearer the leaf is taken.
  EXPECT_EQ(analysis.Search(QORIAlias::IID(), found), S_OK);
  EXPECT_EQ(found, paths.feature);
  EXPECT_EQ(analysis.Search(QORIPathAccess::IID(), found), E_FAIL);
  EXPECT_FALSE(found);
  // Feature lies nearer the leaf but is passed over, because its class is PathTestNamed; the
  // unnamed object is the one whose own class has this name.
  EXPECT_EQ(analysis.SearchA("QORBaseUnknown", found), S_OK);
  EXPECT_EQ(found, paths.unnamed);
  // Set to a real object first, so that the null expected after the failure is the work of the
  // call.
  found = paths.root;
  EXPECT_EQ(analysis.SearchA("NoSuchClass", found), E_FAIL);
  EXPECT_FALSE(found);
}

TEST(PathAnalysis, PathsOfElementsAreCompletedByTheirContext) {
  Paths paths;
  auto known = QORMake<PathTestKnown>();
  known->above = paths.Make({paths.body});
  const QORBaseUnknown_var knownElement = known;
  QORPathElement_var path;
  // The element's own path is Body, known. Its top, Body, is found in the context, and what the
  // context has above it is put in front: Root, Body, known. The context's Feature plays no part.
  EXPECT_EQ(QORZVPathAnalysis::FromElemToPath(knownElement, paths.named.Get(), path), S_OK);
  EXPECT_EQ(Paths::Elements(path), (std::vector<QORBaseUnknown*>{paths.root.Get(), paths.body.Get(), known.Get()}));
  // Without a context the element's own path is returned as it is.
  EXPECT_EQ(QORZVPathAnalysis::FromElemToPath(knownElement, nullptr, path), S_OK);
  EXPECT_EQ(Paths::Elements(path), (std::vector<QORBaseUnknown*>{paths.body.Get(), known.Get()}));

  auto built = QORMake<PathTestBuilt>();
  built->father = paths.feature;
  // Goes through BuildPath, which gives Feature, built. Feature is the last element of the
  // context, so all of the context ends up above the new element.
  EXPECT_EQ(QORZVPathAnalysis::FromElemToPath(static_cast<const QORBaseUnknown*>(built.Get()), paths.named.Get(), path),
            S_OK);
  EXPECT_EQ(Paths::Elements(path),
            (std::vector<QORBaseUnknown*>{paths.root.Get(), paths.body.Get(), paths.feature.Get(), built.Get()}));

  // An element alone is its own top, which the context must hold.
  EXPECT_EQ(QORZVPathAnalysis::FromElemToPath(paths.unnamed, paths.named.Get(), path), E_FAIL);
  EXPECT_FALSE(path);
  EXPECT_EQ(QORZVPathAnalysis::FromElemToPath(QORBaseUnknown_var(), nullptr, path), E_INVALIDARG);
  // A named object answers neither path interface, so it stands alone as its own top. The context
  // holds it, and the result is the context cut off at Body.
  EXPECT_EQ(QORZVPathAnalysis::FromElemToPath(paths.body, paths.named.Get(), path), S_OK);
  EXPECT_EQ(Paths::Elements(path), (std::vector<QORBaseUnknown*>{paths.root.Get(), paths.body.Get()}));

  QORUnicodeString name;
  EXPECT_EQ(QORZVPathAnalysis::FromElemToPathName(knownElement, name, -1), S_OK);
  // The known object has no alias, so it appears by its class name with the trailing backslash.
  EXPECT_EQ(name, QORUnicodeString(L"Body\\IsAPathTestKnown\\"));
}

TEST(PathAnalysis, PathListsKeepAnEntryPerElementAndTheFirstFailure) {
  Paths paths;
  // Starts with one path in it; the size of 4 below shows that old content is replaced, not added
  // to.
  QORListValQORPathElement_var list{QORMake<QORPathElement>()};
  // The unnamed object fails with E_FAIL before the null one fails with E_INVALIDARG, and the
  // first code is kept even though the last element succeeds. Both failures leave a null entry, so
  // position 4 of the result still belongs to the fourth element.
  EXPECT_EQ(QORZVPathAnalysis::FromListToPathList({paths.body, paths.unnamed, QORBaseUnknown_var(), paths.feature},
                                                  paths.named.Get(), list),
            E_FAIL);
  ASSERT_EQ(list.Size(), 4);
  EXPECT_EQ(Paths::Elements(list[1]), (std::vector<QORBaseUnknown*>{paths.root.Get(), paths.body.Get()}));
  EXPECT_FALSE(list[2]);
  EXPECT_FALSE(list[3]);
  EXPECT_EQ(list[4]->GetSize(), 3);
  // The same two failures in the other order give the other code.
  EXPECT_EQ(QORZVPathAnalysis::FromListToPathList({QORBaseUnknown_var(), paths.unnamed}, paths.named.Get(), list),
            E_INVALIDARG);
  EXPECT_EQ(QORZVPathAnalysis::FromListToPathList({paths.feature}, paths.named.Get(), list), S_OK);
  EXPECT_EQ(list.Size(), 1);
}

TEST(PathAnalysis, MergedPathsPutTheSecondAboveTheFirst) {
  Paths paths;
  const QORPathElement_var lower = paths.Make({paths.body, paths.unnamed});
  QORPathElement_var merged = QORMake<QORPathElement>();
  // The paths are joined at Body, the top of the first. The second is cut off there, giving Root,
  // Body, and the rest of the first follows.
  EXPECT_EQ(QORZVPathAnalysis::CreateMergedPath(lower.Get(), paths.named.Get(), merged), S_OK);
  EXPECT_EQ(Paths::Elements(merged),
            (std::vector<QORBaseUnknown*>{paths.root.Get(), paths.body.Get(), paths.unnamed.Get()}));
  // With the arguments swapped the top is Root, which the other path does not hold, so nothing can
  // be joined and the output is cleared.
  EXPECT_EQ(QORZVPathAnalysis::CreateMergedPath(paths.named.Get(), lower.Get(), merged), E_FAIL);
  EXPECT_FALSE(merged);
  const QORPathElement_var empty = QORMake<QORPathElement>();
  // An empty path has no top to look for and counts as a failure, while a null path below is an
  // invalid argument.
  EXPECT_EQ(QORZVPathAnalysis::CreateMergedPath(empty.Get(), paths.named.Get(), merged), E_FAIL);
  EXPECT_EQ(QORZVPathAnalysis::CreateMergedPath(nullptr, paths.named.Get(), merged), E_INVALIDARG);
}

TEST(LinearBody, FeaturesOfAnOrderedSetBelongToAShapeBodyAndCompareReversed) {
  Workbench::Part part;
  const auto factory = As<QORIMechanicalRootFactory>(part.PartFeature()->GetFeatContainer());
  QORISpecObject_var ordered;
  ASSERT_EQ(factory->CreateOrderedGeometricalSet(L"Ordered", part.PartFeature(), ordered, 0), S_OK);
  const auto first = part.Point({0, 0, 0}).Spec(), second = part.Point({10, 0, 0}).Spec();
  // Moves the points into the set one after the other. The checks that follow need both moves to
  // have worked, hence the assertion on each.
  for (const auto& point : {first, second}) ASSERT_EQ(point->ChangeFather({}, ordered, {}), S_OK);
  ASSERT_EQ(first->GetFather(), ordered);
  EXPECT_TRUE(QORZVServicesForLinearBody::BelongsToShapeBody(first));
  // The set itself does not count as belonging to a shape body; only what it holds does.
  EXPECT_FALSE(QORZVServicesForLinearBody::BelongsToShapeBody(ordered));
  EXPECT_FALSE(QORZVServicesForLinearBody::BelongsToShapeBody(QORISpecObject_var()));

  const QORBaseUnknown_var firstObject = first, secondObject = second;
  const QORPathElement_var firstPath = QORMake<QORPathElement>(first.Get());
  const QORPathElement_var secondPath = QORMake<QORPathElement>(second.Get());
  int direct = 5;
  // The expected answer comes from the ordering service instead of being written down, so the test
  // fixes how the two services relate and not which point comes first.
  const HRESULT answered = QORZvrOrderingServices::ComparePosition(firstObject, secondObject, direct, nullptr);
  // Both results start at 5. If neither call wrote its own, 5 would be compared with -5 and the
  // check would fail.
  int order = 5;
  QORBaseUnknown_var root = firstObject;
  EXPECT_EQ(QORZVServicesForLinearBody::ComparePosition(firstPath.Get(), secondPath.Get(), order, root), answered);
  EXPECT_EQ(order, -direct);
  // The root is filled only along with S_OK; with another answer it must be null, although it was
  // set beforehand.
  EXPECT_EQ(root, answered == S_OK ? QORZvrSetServices::GetOrderedRoot(firstObject) : QORBaseUnknown_var());

  // Set again so that the null after the failing call cannot be left over from the comparison
  // above.
  root = firstObject;
  EXPECT_EQ(QORZVServicesForLinearBody::ComparePosition(firstPath.Get(), nullptr, order, root), E_FAIL);
  EXPECT_FALSE(root);
}
