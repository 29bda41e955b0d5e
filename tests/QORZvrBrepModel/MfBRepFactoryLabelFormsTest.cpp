// The B-rep feature factory's forms that describe an element by the features that made it, on a real pad
// (a box of 100 x 50 x 20): each makes the kind its description names, under the label that the label
// services build for it, and a face named by a keyword resolves to that face.

#include <gtest/gtest.h>

#include "Host/Modeler/BRepFeatures/QORIMfBRepFactory.h"
#include "Host/Naming/QORMfKeys.h"
#include "Kivaform/QORZvrBrepModel/QOREtiquetteServices.h"
#include "Workbench/Builder/Part.h"
#include "tests/Support/QORTestRaised.h"

using QORTestSupport::RaisedBy;
using Labels = QOREtiquetteServices;

namespace {

class FactoryLabelForms : public ::testing::Test {
 protected:
  void SetUp() override {
    pad = part.Pad(Workbench::Rectangle(100, 50), 20);
    part.Update();
    container = pad.Spec()->GetFeatContainer();
    factory = As<QORIMfBRepFactory>(container);
    ASSERT_TRUE(factory);
  }

  /// The cell that a B-rep feature resolves to alone in its own resolution scope; null otherwise.
  static QORBaseUnknown* OnlyCell(const QORIMfBRep_var& brep) {
    const QORListValQORBaseUnknown_var accesses = brep->GetBRep(QORBaseUnknown_var());
    if (accesses.Size() != 1) return nullptr;
    return As<QORIBRepAccess>(accesses[1])->GetCell().Get();
  }

  Workbench::Part part;
  Workbench::Feature pad;
  QORIContainer_var container;
  QORIMfBRepFactory_var factory;
  const QORISpecObject_var none;
};

}  // namespace

TEST_F(FactoryLabelForms, FacesNamedByKeywordsResolveToThoseFaces) {
  QORIMfFsur_var top, bottom;
  factory->CreateMfFsurFromPrismKeyword(top, pad.Spec(), MfKeyTop, QORUnicodeString(), container);
  factory->CreateMfFsurFromKeyword(bottom, pad.Spec(), MfKeyBottom, container);
  ASSERT_TRUE(top && bottom);
  EXPECT_EQ(top->GetEtiquette(), Labels::CreateGNExtendedLabel(pad.Spec(), MfKeyTop, 0));
  EXPECT_EQ(OnlyCell(top), pad.FaceAt({50, 25, 20}).cell.Get());
  EXPECT_EQ(OnlyCell(bottom), pad.FaceAt({50, 25, 0}).cell.Get());

  pad.SetLength(40);
  part.Update();
  EXPECT_EQ(OnlyCell(top), pad.FaceAt({50, 25, 40}).cell.Get());
}

TEST_F(FactoryLabelForms, ParallelListsMakeTheKindTheirCountNames) {
  QORIMfBRep_var face, edge, vertex;
  factory->CreateMfFBRep(face, {pad.Spec()}, {MfKeyTop}, {none}, QORBaseUnknown_var(), container);
  factory->CreateMfFBRep(edge, {pad.Spec(), pad.Spec()}, {MfKeyTop, MfKeyBottom}, {none, none}, QORBaseUnknown_var(),
                         container);
  factory->CreateMfFBRep(vertex, {pad.Spec(), pad.Spec(), pad.Spec()}, {MfKeyTop, MfKeyBottom, MfKeyTop},
                         {none, none, none}, QORBaseUnknown_var(), container);
  EXPECT_TRUE(As<QORIMfFsur>(face));
  EXPECT_TRUE(As<QORIMfFedge>(edge));
  EXPECT_TRUE(As<QORIMfFvertex>(vertex));
  EXPECT_EQ(face->GetSupport(), pad.Spec());
  EXPECT_EQ(OnlyCell(face), pad.FaceAt({50, 25, 20}).cell.Get());

  QORIMfFedge_var byKeywords;
  factory->CreateMfFedgeFromKeywords(byKeywords, pad.Spec(), MfKeyTop, none, pad.Spec(), MfKeyBottom, none, container);
  ASSERT_TRUE(byKeywords);
  EXPECT_EQ(byKeywords->GetEtiquette(), edge->GetEtiquette());

  // A relimited vertex does not exist, and an empty description names nothing.
  QORIMfBRep_var refused;
  EXPECT_EQ(RaisedBy([&] {
              factory->CreateMfRBRep(refused, {pad.Spec(), pad.Spec(), pad.Spec()}, {MfKeyTop, MfKeyBottom, MfKeyTop},
                                     {none, none, none}, QORBaseUnknown_var(), container);
            }).text,
            std::wstring(L"feature RVertex !!"));
  EXPECT_EQ(RaisedBy([&] { factory->CreateMfFBRep(refused, {}, {}, {}, QORBaseUnknown_var(), container); }).text,
            std::wstring(L"invalid number of features"));
  EXPECT_FALSE(refused);
}
