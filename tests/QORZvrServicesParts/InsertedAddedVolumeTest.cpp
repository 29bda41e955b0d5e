// Inserted added volumes on a bare tree: a set holding an input X and a volume-adding feature G whose main
// input is X; G holds a body whose first feature is a solid add A.

#include <gtest/gtest.h>

#include "Host/Features/QORFeatCont.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Modeler/Errors/QORZvrErrors.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/Structure/QORIInputDescription.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORZvrServices/QORZvrSpecificationServices.h"

QOR_DECLARE_LATE_TYPES(ZvrAddedVolumeTest, {"Add", "QORSpecObject"}, {"ZvrAddedVolumeTestSolidAdd", "Add"},
                       {"ZvrAddedVolumeTestVolumeAdd", "Add"}, {"ZvrAddedVolumeTestInput", "QORSpecObject"});

/// A solid add and a volume add say what they make; both take their main input from "Input".
class ZvrAddedVolumeTestBehavior : public QORIMf3DBehavior, public QORIMf3DBehavior2, public QORIInputDescription {
  QOR_CLASS(ZvrAddedVolumeTestBehavior);

 public:
  HRESULT IsASolid() override { return Is("ZvrAddedVolumeTestSolidAdd"); }
  HRESULT IsAShape() override { return E_FAIL; }
  HRESULT IsADatum() override { return E_FAIL; }
  HRESULT IsAVolume() override { return Is("ZvrAddedVolumeTestVolumeAdd"); }
  HRESULT GetListOfModifiedFeatures(QORListValQORBaseUnknown_var& features) override { return E_FAIL; }
  HRESULT GetMainInput(QORBaseUnknown_var& input) override {
    const auto access = As<QORISpecAttrAccess>(Identity());
    const auto key = access->GetAttrKey("Input");
    input = nullptr;
    if (key) input = access->GetSpecObject(key);
    return input ? S_OK : E_FAIL;
  }
  HRESULT GetFeatureType(FeatureType& type) override {
    type = FeatureType_Modification;
    return S_OK;
  }
  HRESULT GetListOfDimensioningFeatures(QORListValQORBaseUnknown_var&) override { return E_FAIL; }

 private:
  HRESULT Is(const char* type) { return Identity()->IsAKindOf(type) ? S_OK : E_FAIL; }
};
QOR_REGISTER(ZvrAddedVolumeTestBehavior)
    .Kind(2)
    .Extends("Add")
    .Answers<QORIMf3DBehavior, QORIMf3DBehavior2, QORIInputDescription>();

namespace {

struct AddedVolume {
  QORFeatCont_var container = QORMake<QORFeatCont>("QORFeatCont");
  QORISpecObject_var Make(const char* type) {
    QORISpecObject_var made(container->CreateFeature(QORLateType::Intern(type)).Get());
    made->AddAttribute("_FtrList", QORAttr::List, QORAttr::Component, QORAttr::Neutral);
    return made;
  }
  static void Hold(const QORISpecObject_var& father, const QORISpecObject_var& child) {
    const auto access = As<QORISpecAttrAccess>(father);
    access->SetSpecObject(access->GetAttrKey("_FtrList"), child.Get());
  }
  static void Point(const QORISpecObject_var& from, const QORISpecObject_var& to) {
    from->AddAttribute("Input", QORAttr::Specobject, QORAttr::In);
    const auto access = As<QORISpecAttrAccess>(from);
    access->SetSpecObject(access->GetAttrKey("Input"), to.Get());
  }
  ~AddedVolume() { container->Close(); }

  QORISpecObject_var set = Make("ZvrAddedVolumeTestInput");
  QORISpecObject_var input = Make("ZvrAddedVolumeTestInput");
  QORISpecObject_var volume = Make("ZvrAddedVolumeTestVolumeAdd");
  QORISpecObject_var body = Make("HybridBody");
  QORISpecObject_var add = Make("ZvrAddedVolumeTestSolidAdd");
  AddedVolume() {
    Hold(set, input);
    Hold(set, volume);
    Hold(volume, body);
    Hold(body, add);
    Point(volume, input);
  }
};

}  // namespace

TEST(InsertedAddedVolume, TheFirstAddOfABodyUnderAVolumeAddMakesItAnInsertedAddedVolume) {
  AddedVolume tree;
  QORBaseUnknown_var volume;
  EXPECT_EQ(QORZvrSpecificationServices::IsInputOfInsertAddedVolume(QORBaseUnknown_var(), tree.add, volume), S_OK);
  EXPECT_EQ(volume, tree.volume) << "with no input the outer add is the answer";
  EXPECT_EQ(QORZvrSpecificationServices::IsInputOfInsertAddedVolume(tree.input, tree.add, volume), S_OK)
      << "the input lies before the volume and is its main input";
  EXPECT_EQ(volume, tree.volume);
  EXPECT_EQ(QORZvrSpecificationServices::IsInputOfInsertAddedVolume(tree.body, tree.add, volume), S_FALSE)
      << "the body is no input of the volume";
  EXPECT_FALSE(volume);
  EXPECT_EQ(QORZvrSpecificationServices::IsInputOfInsertAddedVolume(tree.input, tree.volume, volume), S_FALSE)
      << "the outer add is no solid";
}

TEST(InsertedAddedVolume, AnAddThatDoesNotStartItsBodyIsNoInsertedAddedVolume) {
  AddedVolume tree;
  const QORISpecObject_var first = tree.Make("ZvrAddedVolumeTestSolidAdd");
  AddedVolume::Hold(tree.body, first);
  const auto access = As<QORISpecAttrAccess>(tree.body);
  ASSERT_EQ(access->MoveSpecObject(access->GetAttrKey("_FtrList"), first.Get(), 1), S_OK);
  QORBaseUnknown_var volume;
  EXPECT_EQ(QORZvrSpecificationServices::IsInputOfInsertAddedVolume(QORBaseUnknown_var(), tree.add, volume), S_FALSE);
  EXPECT_EQ(QORZvrSpecificationServices::IsInputOfInsertAddedVolume(QORBaseUnknown_var(), first, volume), S_OK);
  EXPECT_EQ(volume, tree.volume);

  // The volume's inserted body starts with an add that is no boolean operation: a malformed volume.
  QORBaseUnknown_var operated;
  EXPECT_EQ(QORZvrSpecificationServices::IsResultOfInsertAddedVolume(tree.volume, operated), E_FAIL);
  EXPECT_FALSE(operated);
}
