// Copies, instantiations, resets and synchronisations tell the mechanical features involved their partners.

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "Host/Features/QORFeatCont.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Features/QORSpecObjServices.h"
#include "Host/Modeler/CopyPaste/QORIMechanicalInstanciate.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/QORZvrServices/QORMechanicalInstanciateServices.h"
#include "tests/Support/QORTestRaised.h"

// Records who is handed a partner when features are cloned, instantiated, copied, reset or
// synchronised. The extension on "ZvrTold" appends every SetPartner call to the shared list told,
// while "ZvrUntold" has no such extension and serves as the control. The Features fixture empties
// that list when it is built and closes its container when it goes, and a test that runs several
// services clears the list between them. The expectations then compare (receiver, partner) pairs
// by object identity.
QOR_DECLARE_LATE_TYPES(ZvrInstanciateTest, {"ZvrTold", "QORSpecObject"}, {"ZvrUntold", "QORSpecObject"});

namespace {
/// Who was told which partner, in order.
std::vector<std::pair<QORBaseUnknown*, QORBaseUnknown*>> told;
}  // namespace

class ZvrToldInstanciate : public QORIMechanicalInstanciate {
  QOR_CLASS(ZvrToldInstanciate);

 public:
  HRESULT SetPartner(const QORBaseUnknown_var& partner) override {
    // Both sides are stored as identities, so they compare equal to the GetImpl(0) pointers the
    // tests use. The list holds plain pointers and no references, so its entries mean something
    // only while the fixture's container is open.
    told.emplace_back(Identity(), partner ? partner->Identity() : nullptr);
    return S_OK;
  }
};
// Binds the extension to the late type, so a feature made as "ZvrTold" answers the interface
// although the type itself is declared as a plain QORSpecObject.
QOR_REGISTER(ZvrToldInstanciate).Kind(2).Extends("ZvrTold").Answers<QORIMechanicalInstanciate>();

namespace {

using QORTestSupport::RaisedBy;

struct Features {
  QORFeatCont_var container = QORMake<QORFeatCont>("QORFeatCont");
  QORISpecObject_var Make(const char* type) {
    return QORISpecObject_var(container->CreateFeature(QORLateType::Intern(type)).Get());
  }
  // The list outlives a single test, so entries left by an earlier one would otherwise be counted
  // here.
  Features() { told.clear(); }
  ~Features() { container->Close(); }
  static QORBaseUnknown* Id(const QORISpecObject_var& feature) { return feature->GetImpl(0); }
};

}  // namespace

// Each case pairs a call with the line the breadcrumb must carry and the argument name that must
// appear in the error text. The line is compared exactly.
TEST(MechanicalInstanciateServices, ANullInputRaisesANullPointerErrorFromItsDocumentedLine) {
  QORMechanicalInstanciateServices services;
  struct Case {
    std::function<void()> work;
    int line;
    const wchar_t* text;
  };
  for (const Case& expected :
       {Case{[&] { services.MechanicalCloneByList(nullptr, {}, nullptr); }, 127, L"InitialList"},
        Case{[&] { services.MechanicalInstanciateByList(nullptr, {}, nullptr); }, 73, L"InitialList"},
        Case{[&] { services.MechanicalInstanciateForCopy({}, L"", {}, "", nullptr); }, 183, L"instance"}}) {
    // A new recorder for each case keeps the count at one raise; a recorder shared by the loop
    // would still hold the raises of earlier cases.
    QORBreadcrumbRecorder recorder;
    const auto raised = RaisedBy(expected.work);
    EXPECT_EQ(raised.errorClass, "QORMfErrNullPointerAccess");
    EXPECT_NE(raised.text.find(expected.text), std::wstring::npos);
    // Stops the test here if nothing was recorded, because the checks below index the first entry.
    ASSERT_EQ(recorder.Raises().size(), 1u);
    EXPECT_EQ(recorder.Raises()[0].code, 33339);
    EXPECT_EQ(recorder.Raises()[0].tag, "QORMfRaise");
    EXPECT_EQ(recorder.Raises()[0].line, expected.line);
  }
}

TEST(MechanicalInstanciateServices, OnlyTheNewMechanicalFeatureIsToldWhatItWasClonedFrom) {
  Features features;
  const auto mechanical = features.Make("ZvrTold"), plain = features.Make("ZvrUntold");
  // The two features differ only in type, so a single entry in told must come from the mechanical
  // one. Results keep the order of the input: position 1 is the copy of mechanical, counted from
  // 1.
  QORListValQORISpecObject_var list{mechanical, plain};
  QORBaseUnknown_Associations associations;
  QORMechanicalInstanciateServices services;
  const auto clones = services.MechanicalCloneByList(&list, {}, &associations);
  ASSERT_EQ(clones->Size(), 2);
  EXPECT_EQ(associations.Size(), 2) << "the caller's table is left filled";
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].first, Features::Id((*clones)[1]));
  EXPECT_EQ(told[0].second, Features::Id(mechanical));

  // Without this the entry from the cloning would still be there and the size below would be 2.
  told.clear();
  const auto instances = services.MechanicalInstanciateByList(&list, {}, nullptr);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].first, Features::Id((*instances)[1]));
  // An instance also keeps a link to its model, which is checked here besides the partner it was
  // told.
  EXPECT_EQ((*instances)[1]->GetReference(), mechanical);

  told.clear();
  const auto copy = services.MechanicalInstanciateForCopy(mechanical, L"Copy", {}, "", nullptr);
  ASSERT_TRUE(copy);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0], std::make_pair(copy->GetImpl(0), Features::Id(mechanical)));
}

TEST(MechanicalInstanciateServices, AResetFeatureIsToldTheReferenceItWasResetWith) {
  Features features;
  const auto feature = features.Make("ZvrTold"), reference = features.Make("ZvrUntold");
  const auto toldReference = features.Make("ZvrTold"), other = features.Make("ZvrUntold");
  // The lists pair up by position: feature with reference, other with toldReference. In the second
  // pair only the reference could listen, so the single entry expected below shows that a
  // reference is not told about the feature reset with it.
  QORListValQORISpecObject_var list{feature, other}, references{reference, toldReference};
  QORMechanicalResetServices().MechanicalResetByList(&list, &references);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0], std::make_pair(Features::Id(feature), Features::Id(reference)));
}

TEST(MechanicalInstanciateServices, SynchronisedDescendantsWithAReferenceAreToldIt) {
  Features features;
  const auto root = features.Make("ZvrUntold");
  root->AddAttribute("_FtrList", QORAttr::List, QORAttr::Component, QORAttr::Neutral);
  const auto child = features.Make("ZvrTold"), reference = features.Make("ZvrTold");
  // The synchronisation is started on root, so the child has to hang below it to be reached.
  As<QORIDescendants>(root)->Append(child);
  QORMechanicalSmartSynchroServices synchro;
  synchro.QORMechanicalSmartSynchro(root.Get(), nullptr, 1, nullptr, 0, 0);
  EXPECT_TRUE(told.empty()) << "no descendant has a reference";
  // This link is the only difference between the two runs: the same call told nobody before it and
  // tells the child after it. The reference is a "ZvrTold" feature too, yet told gets one entry,
  // so only the descendant is informed.
  ASSERT_EQ(QORSpecObjServices::PlugInstanceToReference(child, reference, -1), S_OK);
  synchro.QORMechanicalSmartSynchro(root.Get(), nullptr, 1, nullptr, 0, 0);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0], std::make_pair(Features::Id(child), Features::Id(reference)));
}

TEST(MechanicalNotification, CarriesItsObjectThroughCopies) {
  const QORBaseUnknown_var object = QORMake<QORBaseUnknown>();
  // Baseline taken before any notification exists; the checks below are relative to it.
  const auto count = object->GetReferenceCount();
  {
    QORMechanicalNotification notification(object);
    QORMechanicalNotification copy(notification);
    // Starts without an object, so the assignment that follows has to take a reference of its own.
    QORMechanicalNotification assigned(QORBaseUnknown_var{});
    assigned = copy;
    EXPECT_EQ(assigned.GetInterfaceObject(), object);
    EXPECT_EQ(copy.GetInterfaceObject(), object);
    // One reference each for notification, copy and assigned. When the block ends all three are
    // released and the count is back at the baseline.
    EXPECT_EQ(object->GetReferenceCount(), count + 3);
  }
  EXPECT_EQ(object->GetReferenceCount(), count);
}
