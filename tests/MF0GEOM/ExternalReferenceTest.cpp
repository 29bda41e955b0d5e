// External references of the datum factory: which selections are imported, through which creation of the
// part's import factory, and how the new import is shown.

#include <gtest/gtest.h>

#include <string>

#include "Host/Frame/QORLevels.h"
#include "Host/Frame/QORSettingRepository.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/GeometricalElements/QORIDatumFactory.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Product/QORPrdPublications.h"
#include "Host/Product/QORProduct.h"
#include "Host/Visualization/QORIGraphicProperties.h"
#include "Kivaform/MF0GEOM/QORZvrGetCanonicBRepFromGeometricalElement.h"
#include "Workbench/Builder/Part.h"

namespace {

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

/// A plane of another part, reached through its product, and a target part in a product of its own. An
/// import with link of the plane is a datum plane; a copy without link is typed by the plane's finite body,
/// a datum surface.
struct ExternalReference : ::testing::Test {
  Workbench::Part part, other;
  Workbench::Feature plane = other.Plane({0, 0, 5}, QORMathDirection(0, 0, 1));
  QORProduct_var target = QORMake<QORProduct>(QORUnicodeString(L"Target"), nullptr, 0);
  QORProduct_var source = QORMake<QORProduct>(QORUnicodeString(L"Source"), nullptr, 0);
  QORIBRepAccess_var face;

  void SetUp() override {
    part.Update();
    other.Update();
    int kind = -1;
    ASSERT_EQ(QORZvrGetCanonicBRepFromGeometricalElement(As<QORIGeometricalElement>(plane.Spec()).Get(), &face, &kind),
              S_OK);
  }

  QORIDatumFactory_var Factory() const { return As<QORIDatumFactory>(part.Document()->Container("QORPrtCont")); }
  static std::string TypeOf(const QORISpecObject_var& feature) {
    return feature ? std::string(feature->GetType().c_str()) : std::string();
  }
  static QORShowAttribut ShowOf(const QORISpecObject_var& feature) {
    return As<QORIGraphicProperties>(feature)->GetShowAttr();
  }
};

}  // namespace

QOR_REGISTER(QOR3DD);

TEST_F(ExternalReference, AnElementOfAnotherProductIsImportedUnderTheCallersNameAndShown) {
  const auto targetPath = PathOf({target.Get()});
  const auto sourcePath = PathOf({source.Get(), plane.Spec().Get()});
  int created = 0;
  const QORISpecObject_var made =
      Factory()->CreateExternalReference(targetPath.Get(), sourcePath.Get(), "QORIGeometricalElement", &created, 1);
  EXPECT_EQ(TypeOf(made), "WbDatumPlane");
  EXPECT_EQ(created, 1) << "the option is the factory's created flag";
  EXPECT_EQ(ShowOf(made), QORShowAttr);
}

TEST_F(ExternalReference, TheNameIsChosenFromWhatTheSourcePathHolds) {
  const auto targetPath = PathOf({target.Get()});
  EXPECT_EQ(TypeOf(Factory()->CreateExternalReference(targetPath.Get(),
                                                      PathOf({source.Get(), plane.Spec().Get()}).Get(), nullptr, 1)),
            "WbDatumPlane");
  // A face is imported as a B-rep selection; the kernel's planes are finite, so its copy is a surface.
  EXPECT_EQ(TypeOf(Factory()->CreateExternalReference(targetPath.Get(), PathOf({source.Get(), face.Get()}).Get(),
                                                      nullptr, 1)),
            "WbDatumSurface");
}

TEST_F(ExternalReference, ASelectionInTheTargetsOwnProductIsRefusedUnlessTheTargetIsADocumentCollection) {
  const auto sourcePath = PathOf({target.Get(), plane.Spec().Get()});
  const auto targetPath = PathOf({target.Get()});
  EXPECT_FALSE(
      Factory()->CreateExternalReference(targetPath.Get(), sourcePath.Get(), "QORIGeometricalElement", nullptr, 1));
  EXPECT_FALSE(Factory()->CreateExternalReference(targetPath.Get(), sourcePath.Get(), nullptr, 1));

  const auto collection = QORMake<QOR3DD>();
  const auto collectionPath = PathOf({collection.Get(), target.Get()});
  EXPECT_FALSE(
      Factory()->CreateExternalReference(collectionPath.Get(), sourcePath.Get(), "QORIGeometricalElement", nullptr, 1))
      << "the named form knows no exception";
  EXPECT_EQ(TypeOf(Factory()->CreateExternalReference(collectionPath.Get(), sourcePath.Get(), nullptr, 1)),
            "WbDatumPlane");

  const auto noProduct = PathOf({plane.Spec().Get()});
  EXPECT_FALSE(Factory()->CreateExternalReference(targetPath.Get(), noProduct.Get(), nullptr, 1));
  EXPECT_FALSE(Factory()->CreateExternalReference(targetPath.Get(), nullptr, "QORIGeometricalElement", nullptr, 1));
  EXPECT_FALSE(Factory()->CreateExternalReference(collectionPath.Get(), nullptr, nullptr, 1));
}

TEST_F(ExternalReference, TheCreationModeOrTheSettingsChooseTheCreation) {
  const auto targetPath = PathOf({target.Get()});
  const auto sourcePath = PathOf({source.Get(), plane.Spec().Get()});
  struct Case {
    int mode, link, noContext;
    const char* type;
  } cases[] = {{1, 0, 1, "WbDatumPlane"},  {0, 1, 0, "WbDatumSurface"},  {2, 1, 0, "WbDatumSurface"},
               {-1, 1, 0, "WbDatumPlane"}, {-1, 0, 0, "WbDatumSurface"}, {-1, 1, 1, "WbDatumSurface"}};
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::Message() << test.mode << " " << test.link << " " << test.noContext);
    QORScopedSetting link("PartInfrastructure", "Link", test.link);
    QORScopedSetting noContext("PartInfrastructurePreferences", "NoContext", test.noContext);
    EXPECT_EQ(TypeOf(Factory()->CreateExternalReference(targetPath.Get(), sourcePath.Get(), nullptr, test.mode)),
              test.type);
  }
}

TEST_F(ExternalReference, APublicationNamesTheSelectionAsAnAccessWhenTheLevelAllowsIt) {
  const auto targetPath = PathOf({target.Get()});
  const auto publication = QORMake<QORPrdPublication>(QORUnicodeString(L"Plane"), QORBaseUnknown_var(plane.Spec()));
  const auto published = PathOf({source.Get(), publication.Get(), plane.Spec().Get()});
  // Under the level the selection is imported as a public access, which this path does not hold: nothing is made.
  EXPECT_FALSE(Factory()->CreateExternalReference(targetPath.Get(), published.Get(), nullptr, 0));
  QORScopedLevel noAccess("ZviAccessFromPub", 0);
  EXPECT_EQ(TypeOf(Factory()->CreateExternalReference(targetPath.Get(), published.Get(), nullptr, 0)),
            "WbDatumSurface");
}
