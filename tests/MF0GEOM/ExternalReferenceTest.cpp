// External references of the datum factory: which selections are imported, under which interface name and
// through which creation of the import factory, and how the new import is shown.

#include <gtest/gtest.h>

#include <string>

#include "Host/Frame/QORLevels.h"
#include "Host/Frame/QORSettingRepository.h"
#include "Host/Modeler/QORIBRepAccess.h"
#include "Host/Modeler/QORIDatumFactory.h"
#include "Host/Modeler/QORIGeometricalElement.h"
#include "Host/Modeler/QORIMechanicalImportFactory.h"
#include "Host/Modeler/QORIMf3DBehavior.h"
#include "Host/Product/QORPrdPublications.h"
#include "Host/Product/QORProduct.h"
#include "Host/Visualization/QORIGraphicProperties.h"
#include "Kivaform/MF0GEOM/QORZvrGetCanonicBRepFromGeometricalElement.h"
#include "Workbench/Builder/Part.h"

namespace {

/// One call of the import factory.
struct ImportCall {
  std::string creation, typeName;
  const QORPathElement *source = nullptr, *target = nullptr;
  int* option = nullptr;
};

/// The import factory of the part, as far as the datum factory sees it: it tells which creation ran and
/// with what, and hands back the feature the test chose.
class RecordingImportFactory : public QORIMechanicalImportFactory {
  QOR_CLASS(RecordingImportFactory);

 public:
  QORISpecObject_var CreateImport(const QORPathElement* source, const char* typeName, const QORPathElement* target,
                                  int* created) override {
    return Record("with link", source, typeName, target, created);
  }
  QORISpecObject_var CreateImportWithoutLink(const QORPathElement* source, const char* typeName,
                                             const QORPathElement* target, int* created) override {
    return Record("without link", source, typeName, target, created);
  }

  static inline ImportCall last;
  static inline QORISpecObject_var made;

 private:
  static QORISpecObject_var Record(const char* creation, const QORPathElement* source, const char* typeName,
                                   const QORPathElement* target, int* created) {
    last = {creation, typeName ? typeName : "", source, target, created};
    return made;
  }
};

/// The top of the paths of a document collection.
class QOR3DD : public QORBaseUnknown {
  QOR_CLASS(QOR3DD);
};

QORPathElement_var PathOf(std::initializer_list<QORBaseUnknown*> objects) {
  auto path = QORMake<QORPathElement>();
  for (QORBaseUnknown* object : objects)
    if (object) path->AddChildElement(object);
  return path;
}

struct ExternalReference : ::testing::Test {
  Workbench::Part part, other;
  Workbench::Feature plane = other.Plane({0, 0, 5}, QORMathDirection(0, 0, 1));
  Workbench::Feature imported = part.Point({1, 2, 3});
  QORProduct_var target = QORMake<QORProduct>(QORUnicodeString(L"Target"), nullptr, 0);
  QORProduct_var source = QORMake<QORProduct>(QORUnicodeString(L"Source"), nullptr, 0);
  QORIBRepAccess_var face;

  void SetUp() override {
    part.Update();
    other.Update();
    int kind = -1;
    ASSERT_EQ(QORZvrGetCanonicBRepFromGeometricalElement(As<QORIGeometricalElement>(plane.Spec()).Get(), &face, &kind),
              S_OK);
    RecordingImportFactory::last = ImportCall();
    RecordingImportFactory::made = imported.Spec();
    Hide(imported.Spec());
  }
  void TearDown() override { RecordingImportFactory::made = QORISpecObject_var(); }

  QORIDatumFactory_var Factory() const {
    return As<QORIDatumFactory>(QORBaseUnknown_var(part.Document()->Container("QORPrtCont").Get()));
  }
  static void Hide(const QORISpecObject_var& feature) {
    const auto properties = As<QORIGraphicProperties>(feature);
    ASSERT_TRUE(properties);
    ASSERT_EQ(properties->SetShowAttr(QORNoShowAttr), S_OK);
  }
  static QORShowAttribut ShowOf(const QORISpecObject_var& feature) {
    return As<QORIGraphicProperties>(feature)->GetShowAttr();
  }
};

}  // namespace

QOR_REGISTER(RecordingImportFactory).Kind(2).Extends("QORPrtCont").Answers<QORIMechanicalImportFactory>();
QOR_REGISTER(QOR3DD);

TEST_F(ExternalReference, AFaceOfAnotherProductIsImportedWithTheCallersNameAndPresentedByItsSolidBody) {
  const auto targetPath = PathOf({target.Get()});
  const auto sourcePath = PathOf({source.Get(), plane.Spec().Get(), face.Get()});
  int option = 0;
  const QORISpecObject_var made =
      Factory()->CreateExternalReference(targetPath.Get(), sourcePath.Get(), "QORIRSur", &option, 1);
  EXPECT_EQ(made, imported.Spec());
  EXPECT_EQ(RecordingImportFactory::last.creation, "with link");
  EXPECT_EQ(RecordingImportFactory::last.typeName, "QORIRSur");
  EXPECT_EQ(RecordingImportFactory::last.source, sourcePath.Get());
  EXPECT_EQ(RecordingImportFactory::last.target, targetPath.Get());
  EXPECT_EQ(RecordingImportFactory::last.option, &option) << "the option goes on unread";
  ASSERT_EQ(As<QORIMf3DBehavior>(made)->IsASolid(), S_OK);
  EXPECT_EQ(ShowOf(made), QORNoShowAttr) << "an import in a solid body is presented by its body";
}

TEST_F(ExternalReference, TheNameIsChosenFromWhatTheSourcePathHolds) {
  const auto targetPath = PathOf({target.Get()});
  struct Case {
    QORBaseUnknown* leaf;
    const char* name;
  } cases[] = {
      {face.Get(), "QORIBRepAccess"}, {plane.Spec().Get(), "QORIGeometricalElement"}, {nullptr, "QORGeometry"}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    const auto sourcePath = PathOf({source.Get(), test.leaf});
    EXPECT_TRUE(Factory()->CreateExternalReference(targetPath.Get(), sourcePath.Get(), nullptr, 0));
    EXPECT_EQ(RecordingImportFactory::last.typeName, test.name);
  }

  // A publication of the element names it as an access, when the switch allows it.
  const auto publication = QORMake<QORPrdPublication>(QORUnicodeString(L"Plane"), QORBaseUnknown_var(plane.Spec()));
  const auto published = PathOf({source.Get(), publication.Get(), plane.Spec().Get()});
  EXPECT_TRUE(Factory()->CreateExternalReference(targetPath.Get(), published.Get(), nullptr, 0));
  EXPECT_EQ(RecordingImportFactory::last.typeName, "QORIZviAccess");
  QORScopedLevel noAccess("ZviAccessFromPub", 0);
  EXPECT_TRUE(Factory()->CreateExternalReference(targetPath.Get(), published.Get(), nullptr, 0));
  EXPECT_EQ(RecordingImportFactory::last.typeName, "QORIGeometricalElement");
}

TEST_F(ExternalReference, ASelectionInTheTargetsOwnProductIsRefusedUnlessTheTargetIsADocumentCollection) {
  const auto sourcePath = PathOf({target.Get(), plane.Spec().Get()});
  const auto targetPath = PathOf({target.Get()});
  EXPECT_FALSE(
      Factory()->CreateExternalReference(targetPath.Get(), sourcePath.Get(), "QORIGeometricalElement", nullptr, 1));
  EXPECT_FALSE(Factory()->CreateExternalReference(targetPath.Get(), sourcePath.Get(), nullptr, 1));
  EXPECT_EQ(RecordingImportFactory::last.creation, "") << "nothing reached the import factory";

  const auto collection = QORMake<QOR3DD>();
  const auto collectionPath = PathOf({collection.Get(), target.Get()});
  EXPECT_FALSE(
      Factory()->CreateExternalReference(collectionPath.Get(), sourcePath.Get(), "QORIGeometricalElement", nullptr, 1))
      << "the named form knows no exception";
  EXPECT_TRUE(Factory()->CreateExternalReference(collectionPath.Get(), sourcePath.Get(), nullptr, 1));
  EXPECT_EQ(RecordingImportFactory::last.typeName, "QORIGeometricalElement");

  const auto noProduct = PathOf({plane.Spec().Get()});
  EXPECT_FALSE(Factory()->CreateExternalReference(targetPath.Get(), noProduct.Get(), nullptr, 1));
  EXPECT_FALSE(Factory()->CreateExternalReference(targetPath.Get(), nullptr, "QORIGeometricalElement", nullptr, 1));
  EXPECT_FALSE(Factory()->CreateExternalReference(collectionPath.Get(), nullptr, nullptr, 1));
}

TEST_F(ExternalReference, TheCreationModeOrTheSettingsChooseTheCreation) {
  const auto targetPath = PathOf({target.Get()});
  const auto sourcePath = PathOf({source.Get(), face.Get()});
  struct Case {
    int mode, link, noContext;
    const char* creation;
  } cases[] = {{1, 0, 1, "with link"},  {0, 1, 0, "without link"},  {2, 1, 0, "without link"},
               {-1, 1, 0, "with link"}, {-1, 0, 0, "without link"}, {-1, 1, 1, "without link"}};
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::Message() << test.mode << " " << test.link << " " << test.noContext);
    QORScopedSetting link("PartInfrastructure", "Link", test.link);
    QORScopedSetting noContext("PartInfrastructurePreferences", "NoContext", test.noContext);
    EXPECT_TRUE(Factory()->CreateExternalReference(targetPath.Get(), sourcePath.Get(), nullptr, test.mode));
    EXPECT_EQ(RecordingImportFactory::last.creation, test.creation);
  }
}

TEST_F(ExternalReference, TheImportIsShownUnlessTheHidingSettingIsOnAndNoImportIsNoResult) {
  const auto targetPath = PathOf({target.Get()});
  const auto sourcePath = PathOf({source.Get(), face.Get()});
  EXPECT_TRUE(Factory()->CreateExternalReference(targetPath.Get(), sourcePath.Get(), nullptr, 1));
  EXPECT_EQ(ShowOf(imported.Spec()), QORShowAttr) << "the form without name shows the import itself";
  Hide(imported.Spec());
  {
    QORScopedSetting hide("PartInfrastructure", "HideNewExternalReferences", 1);
    EXPECT_TRUE(Factory()->CreateExternalReference(targetPath.Get(), sourcePath.Get(), nullptr, 1));
    EXPECT_EQ(ShowOf(imported.Spec()), QORNoShowAttr);
  }
  RecordingImportFactory::made = QORISpecObject_var();
  EXPECT_FALSE(Factory()->CreateExternalReference(targetPath.Get(), sourcePath.Get(), nullptr, 1));
  EXPECT_EQ(RecordingImportFactory::last.creation, "with link");
}
