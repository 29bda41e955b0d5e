// Characteristic sub-element accesses on a real part: the axis of a hole's face, and the extremity and planar
// sub-element of a pad's top face; the object that they, and the cell accesses they stand on, refer to; and
// their answers as connectors, movables and oriented objects.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Host/Documents/QORILinkableObject.h"
#include "Host/Kernel/QORGeoTemporary.h"
#include "Host/Modeler/BRepAccess/QORIOrientation.h"
#include "Host/Modeler/BRepFeatures/QORMfBRepVersions.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Modeler/CopyPaste/QORIMove.h"
#include "Host/Modeler/ExternalLinks/QORIConnector.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Naming/QORIBrpGraphAccess.h"
#include "Host/Naming/QORNamingReference.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Visualization/QORIAccessReferenceObject.h"
#include "Host/Visualization/QORIPathAccess.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/QORZvrBrepAccess/QORAxisImpl.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessFactory.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessFactoryPriv.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessPriv.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfSymbolicLinkServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"
#include "Workbench/Builder/Part.h"
#include "tests/Support/QORTestHoledPad.h"
#include "tests/Support/QORTestRaised.h"
#include "tests/Support/QORTestTraceLog.h"

using QORTestSupport::RaisedBy;

namespace {

using QORTestSupport::TraceLog;

/// A pad with a hole of diameter 6 and depth 10 in its top face, at (20, 10).
class HoledPad : public ::testing::Test {
 protected:
  // The steps depend on each other: the drilled part gives the factory's owner, the owner gives
  // the factory, and the factory decodes the face that carries the axis. Each ASSERT leaves SetUp
  // at once, and googletest then skips the test body, so the tests use these members without
  // checking them. The point (23, 10, 15) picks the hole's wall: it is 3 from the centre (20, 10),
  // the radius of a hole of diameter 6, and at half the hole's depth.
  void SetUp() override {
    QORTestSupport::DrillHoledPad(part, pad, hole);
    owner = QORTestSupport::AccessFactoryOwnerOf(part);
    ASSERT_TRUE(owner);
    factory = owner->GetBRepAccessFactory();
    ASSERT_NE(factory, nullptr);
    holeFace = Decode(hole, {23, 10, 15});
    ASSERT_TRUE(holeFace);
    axis = factory->GetCharacteristicAxis(holeFace);
    ASSERT_TRUE(axis);
  }
  // googletest calls this even when SetUp stopped early, so the owner may still be null. The two
  // access handles are let go before the factory that made them is deleted.
  void TearDown() override {
    axis = QORIBRepAccess_var();
    holeFace = QORIBRepAccess_var();
    if (owner) owner->DeleteBRepAccessFactory();
  }
  QORBrpScope* Scope(const Workbench::Feature& feature) const {
    return QORMfGNServices::GetScope(feature.Spec(), nullptr, 0);
  }
  // The point picks the face, and the face's cell, seen as a topology, is decoded in the scope of
  // the feature passed in. The feature must therefore be the one whose scope holds the face: the
  // hole for its wall, the pad for its top.
  QORIBRepAccess_var Decode(const Workbench::Feature& feature, const QORMathPoint& at) {
    return factory->DecodeInScope(QORTopology_var(As<QORTopology>(feature.FaceAt(at).cell)), Scope(feature),
                                  MfSelectInitReuse);
  }
  // The support is asked for through the private interface, so the access has to be converted
  // first.
  static QORIBRepAccess_var SupportOf(const QORIBRepAccess_var& access) {
    return As<QORIBRepAccessPriv>(access)->GetSupportingBRepAccess();
  }
  /// An axis of the hole's face with its support taken away.
  QORIBRepAccess_var Unsupported() {
    // MfSelectInitNew matters here: it gives an access object of its own. Taking the support from
    // a shared one would also strip the fixture's axis, which several tests compare with this one.
    const QORIBRepAccess_var made =
        factory->GetBRep(QORTopology_var(holeFace->GetCell().Get()), Scope(hole), nullptr, MfAxisElement,
                         MfSelectRelimited, MfSelectInitNew, BRepAccessVersion_CURRENT);
    // An empty handle clears the support; cell, scope and element type stay as GetBRep set them.
    As<QORIBRepAccessPriv>(made)->SetSupportingBRepAccess(QORIBRepAccess_var());
    return made;
  }

  // Members are destroyed in reverse order, so the handles declared below go before the features
  // and the part they refer to.
  Workbench::Part part;
  Workbench::Feature pad, hole;
  QORIBRepAccessFactoryPriv_var owner;
  // Borrowed from the owner and never deleted directly: TearDown asks the owner to delete it, and
  // the pointer must not be used after that.
  QORBRepAccessFactory* factory = nullptr;
  QORIBRepAccess_var holeFace, axis;
};

TEST_F(HoledPad, AHolesFaceGivesAnAxisOnThatFace) {
  EXPECT_EQ(axis->GetElementType(), MfAxisElement);
  EXPECT_TRUE(axis->IsElementType(MfAxisElement));
  EXPECT_FALSE(axis->IsElementType(static_cast<QORMfBRepAccessElementType>(0)));
  EXPECT_FALSE(axis->IsElementType(MfPlanarSubElementElement));
  EXPECT_TRUE(As<QORICharacteristicAxis>(axis));
  EXPECT_EQ(axis->GetDimension(), 1);
  EXPECT_TRUE(axis->CheckValidity());
  // The axis lies on the hole's face: its cell, scope and feature are the face's, its support is the face.
  EXPECT_EQ(axis->GetCell().Get(), holeFace->GetCell().Get());
  EXPECT_EQ(axis->GetScope(), Scope(hole));
  EXPECT_EQ(SupportOf(axis).Get(), holeFace.Get());
  // The support is compared by pointer through the face's own interface, so an equal copy of the
  // face would not pass.
  EXPECT_EQ(As<QORICharacteristicAxis>(axis)->GetSupportingRSur().Get(), As<QORIRSur>(holeFace).Get());
  EXPECT_EQ(axis->GetTopologyNode(), nullptr) << "a sub-element has no topology node of its own";
  // Its characteristic geometry is the hole's axis: the vertical line through (20, 10).
  auto* impl = dynamic_cast<QORBRepAccessSubElemImpl*>(axis.Get());
  ASSERT_NE(impl, nullptr);
  QORMathPoint origin, start, end;
  QORMathDirection direction;
  // The characteristic geometry is a temporary object that wraps the real line. The line has to be
  // taken out of it before its mathematical form can be read.
  auto* temporary = dynamic_cast<QORGeoTemporary*>(impl->GetCharacteristicGeometry().Get());
  ASSERT_NE(temporary, nullptr);
  QORGeometry_var line;
  ASSERT_EQ(temporary->GetRZLGeometry(line), S_OK);
  ASSERT_EQ(QORMfTopoServices::GetMathLine(line, origin, direction, start, end), 1);
  // Just x and y of the origin are checked, since the origin may lie at any height along a
  // vertical line. The direction is compared by its absolute z because up and down describe the
  // same axis.
  EXPECT_NEAR(origin.GetX(), 20, 1e-6);
  EXPECT_NEAR(origin.GetY(), 10, 1e-6);
  EXPECT_NEAR(std::abs(direction.GetZ()), 1, 1e-6);
  // Asked again, the factory hands out the same axis.
  EXPECT_EQ(factory->GetCharacteristicAxis(holeFace).Get(), axis.Get());
  // Questions it does not answer itself go to the face.
  EXPECT_EQ(axis->GetBRepCells().Size(), holeFace->GetBRepCells().Size());
  EXPECT_EQ(axis->GetExtendedLabel(), holeFace->GetExtendedLabel());
  QORListPtrQORBrpObject axisNodes, faceNodes;
  axis->GetNodes(axisNodes);
  holeFace->GetNodes(faceNodes);
  EXPECT_EQ(axisNodes.Size(), faceNodes.Size());
  // Two empty lists would also have equal sizes, so this makes the comparison above mean
  // something.
  EXPECT_GT(axisNodes.Size(), 0);
}

// The label is put together from three parts: the mode prefix of the face, the letter A, and the
// face's extended label. The face's label is read without the prefix, so the prefix is fetched
// separately and must stand before the letter.
TEST_F(HoledPad, TheAxisLabelIsTheFacesWithTheAxisLetterAfterItsPrefix) {
  QORUnicodeString prefix;
  As<QORIBRepAccessPriv>(holeFace)->AppendModePrefix(prefix);
  const QORUnicodeString faceLabel = holeFace->GetExtendedLabel(hole.Spec(), MfDefaultBRepType);
  ASSERT_FALSE(faceLabel.IsEmpty());
  EXPECT_EQ(axis->GetMechanicalExtendedLabel(hole.Spec(), MfDefaultBRepType),
            prefix + QORUnicodeString(L"A") + faceLabel);
  // The call appends to the text it receives, so a text that is not empty shows whether the start
  // survives. The part compared is one character for x, the length of the prefix, and one for A;
  // with an empty prefix that would be the two characters xA.
  QORUnicodeString inFeature(L"x");
  axis->GetMechanicalLabelInFeature(static_cast<int>(hole.Spec()->GetUniqueIdentifier()), MfDefaultBRepType, inFeature);
  EXPECT_EQ(inFeature.Str().substr(0, 1 + prefix.Str().size() + 1), L"x" + prefix.Str() + L"A")
      << "the given text is kept and the prefix and letter follow it";
}

TEST_F(HoledPad, AxesCompareByTheirSupports) {
  // A second axis on the same face, made as a new object on purpose. With the factory's shared
  // axis, the comparisons below would succeed by pointer alone and say nothing about the supports.
  const QORIBRepAccess_var again =
      factory->GetBRep(QORTopology_var(holeFace->GetCell().Get()), Scope(hole), nullptr, MfAxisElement,
                       MfSelectRelimited, MfSelectInitNew, BRepAccessVersion_CURRENT);
  ASSERT_TRUE(again);
  ASSERT_NE(again.Get(), axis.Get());
  EXPECT_TRUE(axis->IsSameBRep(again));
  EXPECT_TRUE(axis->IsSameBRepLabel(again, MfDefaultBRepType));
  EXPECT_EQ(axis->IsEqual(again.Get()), 1);
  // A null argument is a permitted question and answers 0 rather than raising.
  EXPECT_EQ(axis->IsEqual(nullptr), 0);
  EXPECT_FALSE(axis->IsSameBRep(holeFace)) << "an axis is never the same as a face";
  // Same kind, other support: this axis stands on the pad's top face, so it differs from the
  // hole's.
  const QORIBRepAccess_var topAxis = factory->GetCharacteristicAxis(Decode(pad, {80, 40, 20}));
  ASSERT_TRUE(topAxis);
  EXPECT_FALSE(axis->IsSameBRep(topAxis));
  // Same support, other kind: the extremity stands on the very face that carries the axis and
  // still differs. Equality therefore needs both the kind and the support to agree, and it is
  // asked from both sides.
  const QORIBRepAccess_var extremity = factory->GetCharacteristicExtremity(holeFace);
  ASSERT_TRUE(extremity);
  EXPECT_FALSE(axis->IsSameBRep(extremity));
  EXPECT_EQ(extremity->IsEqual(axis.Get()), 0);
  EXPECT_TRUE(As<QORIZviUseCharacteristicExtremity>(extremity));
  EXPECT_FALSE(As<QORIZviUseCharacteristicAxis>(extremity));
  // The comparison of results is refused with E_FAIL even for two axes that IsSameBRep calls the
  // same. The status is what counts here; the variable is not read afterwards.
  int same = 1;
  EXPECT_EQ(As<QORIBRepAccessPriv>(axis)->IsSameResult(again, Scope(hole), same), E_FAIL);
}

TEST_F(HoledPad, EachKindHasItsTypeLetterDimensionAndNames) {
  const QORIBRepAccess_var top = Decode(pad, {80, 40, 20});
  ASSERT_TRUE(top);
  // One row for each kind of sub-element, all standing on the same top face, so that differences
  // in the answers come from the kind and not from the support.
  struct Case {
    QORIBRepAccess_var access;
    QORMfBRepAccessElementType type;
    const wchar_t* letter;
    int dimension;
    const wchar_t* alternate;
  };
  const Case cases[] = {
      {factory->GetCharacteristicAxis(top), MfAxisElement, L"A", 1, L"Axis"},
      {factory->GetCharacteristicExtremity(top), MfExtremityElement, L"X", 0, L"Extremity"},
      {factory->GetCharacteristicPlanarSubElement(top), MfPlanarSubElementElement, L"T", 2, L"PlanarSubElement"},
  };
  // Prefix and label belong to the shared face and are read once; the three expected labels differ
  // just in the letter between them.
  QORUnicodeString prefix;
  As<QORIBRepAccessPriv>(top)->AppendModePrefix(prefix);
  const QORUnicodeString topLabel = top->GetExtendedLabel(pad.Spec(), MfDefaultBRepType);
  for (const Case& c : cases) {
    ASSERT_TRUE(c.access);
    EXPECT_EQ(c.access->GetElementType(), c.type);
    EXPECT_EQ(As<QORIBRepAccessPriv>(c.access)->GetElementType(), c.type);
    EXPECT_EQ(c.access->GetDimension(), c.dimension);
    // The identifier is reached by two routes, the symbolic link services and the access's own
    // linkable interface, and both must give the same bytes. The check for emptiness keeps two
    // empty results from passing as equal.
    _SEQUENCE_octet identifier;
    std::uint8_t flag = 0;
    QORMfSymbolicLinkServices::GetIdentifier(c.access, identifier, flag);
    EXPECT_FALSE(identifier.empty());
    EXPECT_EQ(As<QORILinkableObject>(c.access)->GetPersistentIdentifier(), identifier);
    EXPECT_TRUE(c.access->GetImpl(0)->IsAKindOf("QORImplementationAdapter"));
    EXPECT_EQ(c.access->GetMechanicalExtendedLabel(pad.Spec(), MfDefaultBRepType),
              prefix + QORUnicodeString(c.letter) + topLabel);
    const QORList<QORUnicodeString> names = As<QORIAlternateSelection>(c.access)->GetAlternateSelectionNames();
    // The list counts from 1, so the size must be known to be 1 before the first name is read.
    ASSERT_EQ(names.Size(), 1);
    EXPECT_EQ(names[1], QORUnicodeString(c.alternate));
    EXPECT_EQ(As<QORIAlternateSelection>(c.access)->GetAlternateSelectionObjects().Size(), 0);
  }
  // Two extremities of one face are the same.
  const QORIBRepAccess_var otherExtremity =
      factory->GetBRep(QORTopology_var(top->GetCell().Get()), Scope(pad), nullptr, MfExtremityElement,
                       MfSelectRelimited, MfSelectInitNew, BRepAccessVersion_CURRENT);
  // The rule that equality follows kind and support, not object identity, holds for extremities
  // too, so the two objects must first be shown to be different.
  ASSERT_NE(otherExtremity.Get(), cases[1].access.Get());
  EXPECT_EQ(cases[1].access->IsEqual(otherExtremity.Get()), 1);
  EXPECT_FALSE(cases[1].access->IsSameBRep(cases[2].access));
}

TEST_F(HoledPad, TheAxisAliasIsTheCatalogTextUntilOneIsGiven) {
  const auto alias = As<QORIAlias>(axis);
  ASSERT_TRUE(alias);
  EXPECT_EQ(alias->GetAlias(), QORUnicodeString(L"Axis"));
  // An empty text counts as a given alias. After this call the catalog text does not come back:
  // the alias and the alternate selection name are both empty, which shows that the name is read
  // from the alias.
  alias->SetAlias(QORUnicodeString());
  EXPECT_EQ(alias->GetAlias(), QORUnicodeString());
  const QORList<QORUnicodeString> names = As<QORIAlternateSelection>(axis)->GetAlternateSelectionNames();
  ASSERT_EQ(names.Size(), 1);
  EXPECT_EQ(names[1], QORUnicodeString());
}

TEST_F(HoledPad, ValidityFollowsTheSupport) {
  const auto priv = As<QORIBRepAccessPriv>(axis);
  // The argument is the wanted state and not a request to toggle: passing false twice leaves the
  // axis invalid, and a single true brings axis and face back. The change reaches the support as
  // well, which other holders of the same face will see.
  priv->SwapValidity(false);
  EXPECT_FALSE(axis->IsValid());
  EXPECT_FALSE(holeFace->IsValid()) << "the support is invalidated too";
  priv->SwapValidity(false);
  EXPECT_FALSE(axis->IsValid());
  priv->SwapValidity(true);
  EXPECT_TRUE(axis->IsValid());
  EXPECT_TRUE(holeFace->IsValid());
  // Making the axis valid makes its support valid first.
  priv->SwapValidity(false);
  priv->SwapValidity(true);
  EXPECT_TRUE(holeFace->IsValid());
  EXPECT_TRUE(axis->IsValid());
  // Without a support that checks valid, the axis makes itself invalid when it checks.
  const QORIBRepAccess_var lone = Unsupported();
  ASSERT_TRUE(lone->IsValid());
  // The answer of the check and the stored flag differ here: the check says false, while IsValid
  // goes on saying true. For an access without support, rely on the result of CheckValidity.
  EXPECT_FALSE(lone->CheckValidity());
  EXPECT_TRUE(lone->IsValid()) << "without support there is nothing to swap";
  EXPECT_EQ(lone->IsNull(), 1);
}

// Without a support the methods fall into two groups. Those that need the face to build an answer
// raise an error with a text, and those that can answer with nothing give false, null or an empty
// list. A caller has to be ready for both.
TEST_F(HoledPad, WithoutSupportForwardedQuestionsRaiseOrAnswerNothing) {
  const QORIBRepAccess_var lone = Unsupported();
  ASSERT_TRUE(lone);
  const auto priv = As<QORIBRepAccessPriv>(lone);
  // The outputs are declared inside the callable because the call is expected to raise, so nothing
  // is read from them.
  EXPECT_EQ(RaisedBy([&] {
              QORListValQORCell_var cells;
              QORRawCollint orientations;
              QORListValQORBaseUnknown_var domains;
              priv->GetCells(Scope(hole), MfDefaultBRepType, cells, orientations, domains);
            }).text,
            L"!!rsur");
  // The two label questions raise a different text from the others in this group, so the texts are
  // not interchangeable.
  EXPECT_EQ(RaisedBy([&] { lone->GetExtendedLabel(hole.Spec(), MfDefaultBRepType); }).text, L"!!rsurPriv");
  EXPECT_EQ(RaisedBy([&] { lone->GetBRepCells(); }).text, L"!!rsur");
  EXPECT_EQ(RaisedBy([&] { lone->GetNamingReference(); }).text, L"!!rsur");
  EXPECT_EQ(RaisedBy([&] { lone->GetMechanicalExtendedLabel(hole.Spec(), MfDefaultBRepType); }).text, L"!!rsurPriv");
  EXPECT_EQ(RaisedBy([&] { lone->CreateInternalBody(); }).text, L"!!rsur");
  // Here it is enough that something was raised: an empty error class would mean that the call
  // returned normally.
  EXPECT_FALSE(RaisedBy([&] { lone->ThrowOnlyForAdhesion(); }).errorClass.empty());
  EXPECT_FALSE(priv->IsDynamic());
  EXPECT_EQ(priv->GetSupportFeature().Get(), nullptr);
  QORListPtrQORBrpObject nodes;
  lone->GetNodes(nodes);
  EXPECT_EQ(nodes.Size(), 0);
  QORList<QORBrpScope*> scopes;
  lone->GetNodeScopes(scopes);
  EXPECT_EQ(scopes.Size(), 0);
  EXPECT_FALSE(priv->GetSupportingBRepAccess());
  // The handle starts out holding the real face, so finding it empty afterwards proves that the
  // call cleared it. The status is S_OK all the same, so a caller must test the handle and not the
  // status.
  QORIZviUseRSur_var face(As<QORIZviUseRSur>(holeFace));
  EXPECT_EQ(As<QORIZviUseCharacteristicAxis>(lone)->GetSupportingFace(face), S_OK);
  EXPECT_FALSE(face);
  // Asked from either side, a missing support makes the comparison false, although both axes share
  // the same cell and scope.
  EXPECT_FALSE(lone->IsSameBRep(axis));
  EXPECT_FALSE(axis->IsSameBRep(lone));
  // The flag stays as it was whichever state is asked for. If it starts as true, asking for false
  // leaves true, and asking for true leaves true.
  const bool wasValid = lone->IsValid();
  priv->SwapValidity(!wasValid);
  EXPECT_EQ(lone->IsValid() != 0, wasValid);
  priv->SwapValidity(wasValid);
  EXPECT_EQ(lone->IsValid() != 0, wasValid);
}

TEST_F(HoledPad, TheGeometriesAreTheFacesAndThenTheCharacteristicOne) {
  const QORIBRepAccess_var lone = Unsupported();
  QORListValQORBaseUnknown_var list;
  EXPECT_EQ(RaisedBy([&] { lone->GetGeometries(list); }).text, L"!!rsur");
  const int faceCount = holeFace->GetGeometries(list);
  QORListValQORBaseUnknown_var axisList;
  const int axisCount = axis->GetGeometries(axisList);
  auto* impl = dynamic_cast<QORBRepAccessSubElemImpl*>(axis.Get());
  ASSERT_NE(impl, nullptr);
  const QORBaseUnknown_var geometry = impl->GetCharacteristicGeometry();
  // The axis adds its own geometry to those of its face, so if the face gives n geometries the
  // axis gives n + 1, or n when it has no characteristic geometry.
  EXPECT_EQ(axisCount, faceCount + (geometry ? 1 : 0));
  if (geometry) {
    // The list counts from 1, so the index Size() is the last entry: the characteristic geometry
    // comes after those of the face.
    EXPECT_EQ(axisList[axisList.Size()].Get(), geometry.Get());
  }
}

TEST_F(HoledPad, TheDumpHasAFullAndAOneLineForm) {
  const auto dump = As<QORIDump>(axis);
  ASSERT_TRUE(dump);
  // The blanks round the serial number are part of the text searched for below; the dump must
  // match them exactly.
  const std::string serial = " <&" + std::to_string(As<QORIBRepAccessPriv>(axis)->GetSerialNumber()) + "> ";
  {
    // Each block has its own log, so that text written in one mode cannot satisfy a check meant
    // for another.
    TraceLog log;
    dump->Dump(3);
    EXPECT_TRUE(log.Holds(" -> QORAxisImpl " + serial + "<Created> ")) << log.Text();
    EXPECT_TRUE(log.Holds(" : support node *")) << log.Text();
    EXPECT_TRUE(log.Holds("  selectingCell ")) << log.Text();
  }
  {
    TraceLog log;
    // In this mode no tag is written between the serial number and what follows. The serial text
    // already ends in a blank, so the search is for two blanks in a row.
    dump->Dump(9);
    EXPECT_TRUE(log.Holds(serial + " ")) << "the blanks round an empty tag remain: " << log.Text();
  }
  {
    TraceLog log;
    dump->Dump(0);
    const std::string title = "--- Dump Objet de selection Sous Element -----------";
    const std::size_t first = log.Text().find(title);
    // This must stop the test when the title is missing: npos + 1 wraps round to 0, and the second
    // search would then start from the beginning again. The title is expected twice in the full
    // form.
    ASSERT_NE(first, std::string::npos) << log.Text();
    EXPECT_NE(log.Text().find(title, first + 1), std::string::npos);
    EXPECT_TRUE(log.Holds("-> Sous Element ")) << log.Text();
    EXPECT_TRUE(log.Holds("_valid : 1")) << log.Text();
    EXPECT_FALSE(log.Holds("<Created>"));
  }
  const QORIBRepAccess_var lone = Unsupported();
  As<QORIBRepAccessPriv>(lone)->SwapValidity(false);
  {
    TraceLog log;
    // The tag printed in this mode is <Reused>, although the access was made with MfSelectInitNew,
    // so the tag does not tell how this access came about.
    As<QORIDump>(lone)->Dump(6);
    EXPECT_TRUE(log.Holds("<Reused>")) << log.Text();
    EXPECT_TRUE(log.Holds(" : <*** SelectObject support NullPointer ***>")) << log.Text();
  }
  {
    TraceLog log;
    As<QORIDump>(lone)->Dump(1);
    EXPECT_TRUE(log.Holds("*** WARNING *** objet de selection support NULL")) << log.Text();
  }
}

TEST_F(HoledPad, TheDumpTagsTheVersionAndAnInvalidAccess) {
  const char* oldVersionText = "QORBRepAccessSubElemImpl::Dump BRepAccessVersion non autorisee mais on assume le passe";
  // Counts the breadcrumbs with the given text and checks on the way that each carries the number
  // of the version as its code. Other breadcrumbs in the recorder are passed over, so unrelated
  // ones do not disturb the count.
  auto oldVersionCrumbs = [&](const QORBreadcrumbRecorder& recorder) {
    int count = 0;
    for (const QORBreadcrumb& crumb : recorder.Breadcrumbs())
      if (crumb.text == oldVersionText) {
        EXPECT_EQ(crumb.code, static_cast<int>(BRepAccessVersion_KVL15));
        ++count;
      }
    return count;
  };
  ASSERT_EQ(As<QORIBRepAccessPriv>(axis)->GetVersion(), BRepAccessVersion_KVL15);
  // One full form and one short form: each has to print the version tag and leave the breadcrumb
  // exactly once.
  for (int mode : {0, 3}) {
    // Recorder and log are made anew in each pass; kept across passes, the count would be 2 in the
    // second.
    QORBreadcrumbRecorder recorder;
    TraceLog log;
    As<QORIDump>(axis)->Dump(mode);
    EXPECT_TRUE(log.Holds("<Version_kvl15>")) << log.Text();
    EXPECT_EQ(oldVersionCrumbs(recorder), 1) << "mode " << mode;
  }
  // The last argument asks for version 99, which the dump shows as unknown. The axis made from
  // this face is given no version of its own in the call, so the tag it prints shows that it takes
  // over the version of the face.
  const QORIBRepAccess_var olderFace =
      factory->GetBRep(QORTopology_var(holeFace->GetCell().Get()), Scope(hole), nullptr, MfRSurElement,
                       MfSelectRelimited, MfSelectInitReuse, 99);
  const QORIBRepAccess_var olderAxis = factory->GetCharacteristicAxis(olderFace);
  ASSERT_TRUE(olderAxis);
  {
    QORBreadcrumbRecorder recorder;
    TraceLog log;
    As<QORIDump>(olderAxis)->Dump(3);
    EXPECT_TRUE(log.Holds("<Created> <Version_unknown> : support node *")) << log.Text();
    // The breadcrumb belongs to the known old version; an unknown version leaves the tag but no
    // breadcrumb.
    EXPECT_EQ(oldVersionCrumbs(recorder), 0);
  }
  As<QORIBRepAccessPriv>(olderAxis)->SwapValidity(false);
  TraceLog log;
  // This mode writes the selecting topology in place of the selecting cell, and the invalid state
  // shows up before the class name.
  As<QORIDump>(olderAxis)->Dump(5);
  EXPECT_TRUE(log.Holds(" -> invalid QORAxisImpl ")) << log.Text();
  EXPECT_TRUE(log.Holds("  SelectingTopology ")) << log.Text();
  EXPECT_FALSE(log.Holds("selectingCell")) << log.Text();
}

TEST_F(HoledPad, TheAccessForASupportModeIsBuiltOnTheSameTopology) {
  QORUnicodeString view(L"Given");
  QORIBRepAccess_var made;
  // The mode 0 keeps the scope of the access that is asked, as the comparison of scopes below
  // shows.
  ASSERT_EQ(As<QORIBRepAccessPriv>(holeFace)->GetBRepAccessForSupportMode(0, MfRSurElement, view, made), S_OK);
  ASSERT_TRUE(made);
  EXPECT_EQ(made->GetCell().Get(), holeFace->GetCell().Get());
  EXPECT_EQ(made->GetScope(), holeFace->GetScope());
  EXPECT_EQ(view, QORUnicodeString(L"Given")) << "a view name given is used unchanged";
  QORIBRepAccess_var byTopology;
  QORUnicodeString none;
  ASSERT_EQ(As<QORIBRepAccessPriv>(holeFace)->GetBRepAccessForSupportMode(0, MfElementFromTopology, none, byTopology),
            S_OK);
  EXPECT_EQ(byTopology->GetElementType(), MfRSurElement) << "the selector and scope decide type 13";
  QORIBRepAccess_var axisOfFace;
  QORUnicodeString view2;
  // The element type asked for decides the kind of the result, so a face can give an axis. It need
  // not be the fixture's object, hence the comparison by IsSameBRep and not by pointer.
  ASSERT_EQ(As<QORIBRepAccessPriv>(holeFace)->GetBRepAccessForSupportMode(0, MfAxisElement, view2, axisOfFace), S_OK);
  EXPECT_EQ(axisOfFace->GetElementType(), MfAxisElement);
  EXPECT_TRUE(axisOfFace->IsSameBRep(axis));
}

}  // namespace

namespace {

// The border, wire, R and reserved forms answer with nothing for an axis, and they do so without
// raising.
TEST_F(HoledPad, OnlyTheFaceAndRelimitedFormsFeaturize) {
  const auto featurize = As<QORIFeaturize>(axis);
  ASSERT_TRUE(featurize);
  EXPECT_FALSE(featurize->FeaturizeBorder());
  EXPECT_FALSE(featurize->FeaturizeBorder(axis, MfNoDuplicateFeature));
  EXPECT_FALSE(featurize->FeaturizeWire(MfNoDuplicateFeature));
  EXPECT_FALSE(featurize->FeaturizeR(0, 0));
  EXPECT_FALSE(featurize->FeaturizeReserved4());
}

/// The model events an access gives as its reference object; null when it does not answer the interface.
QORIModelEvents_var ReferenceOf(const QORIBRepAccess_var& access) {
  // An access without the interface and one that refers to nothing both give an empty handle. A
  // test that needs to tell them apart must ask for the interface itself, as the loop over the
  // kinds does.
  const auto reference = As<QORIAccessReferenceObject>(access);
  if (!reference) return {};
  QORIModelEvents_var events;
  reference->GetReferenceObject(events);
  return events;
}

TEST_F(HoledPad, EveryKindRefersToTheModelEventsOfItsSupportFeature) {
  const QORIBRepAccess_var top = Decode(pad, {80, 40, 20});
  ASSERT_TRUE(top);
  // Like the fixture's Decode, but for an element already found, so that edges and vertices can be
  // decoded as well as faces. The scope is fixed to the pad's, so it must not be used for elements
  // of the hole.
  const auto decode = [&](const Workbench::Element& element) {
    return factory->DecodeInScope(QORTopology_var(As<QORTopology>(element.cell)), Scope(pad), MfSelectInitReuse);
  };
  const struct {
    const char* kind;
    QORIBRepAccess_var access;
    // A reference to a feature of the fixture, which outlives the table. The axis row names the
    // hole and the others the pad, so an access that answered with one fixed feature would fail.
    const Workbench::Feature& support;
  } cases[] = {
      {"face", Decode(pad, {50, 0, 10}), pad},
      {"edge", decode(pad.EdgeAt({50, 0, 0})), pad},
      {"vertex", decode(pad.VertexAt({0, 0, 0})), pad},
      {"axis", axis, hole},
      {"extremity", factory->GetCharacteristicExtremity(top), pad},
      {"planar sub-element", factory->GetCharacteristicPlanarSubElement(top), pad},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.kind);
    ASSERT_TRUE(each.access);
    ASSERT_TRUE(As<QORIAccessReferenceObject>(each.access));
    const QORIModelEvents_var events = ReferenceOf(each.access);
    ASSERT_TRUE(events);
    EXPECT_TRUE(SameObject(events, each.support.Spec())) << "the model events are those of the support feature";
  }
}

TEST_F(HoledPad, AnAccessThatChecksInvalidRefersToNothing) {
  const QORIBRepAccess_var face = Decode(pad, {50, 0, 10});
  // The face must refer to something while its scope still exists; otherwise the empty handle
  // found at the end would not show the effect of the deletion.
  ASSERT_TRUE(face && ReferenceOf(face));
  const QORIBRepAccess_var lone = Unsupported();
  ASSERT_TRUE(lone);
  // Once the pad's scope is gone, its face checks invalid; the axis has no support to check.
  QORBrpGraph* graph = As<QORIBrpGraphAccess>(part.Document()->Container("QORMFBRP"))->GetGraph();
  // The scope is deleted after the face has been decoded, since decoding needs it. The graph is
  // reached through the document's container.
  ASSERT_EQ(graph->DeleteScope(Scope(pad)), S_OK);
  for (const QORIBRepAccess_var& access : {face, lone}) {
    const auto reference = As<QORIAccessReferenceObject>(access);
    ASSERT_TRUE(reference);
    // Whatever the caller's handle held is dropped.
    QORIModelEvents_var events = As<QORIModelEvents>(hole.Spec());
    ASSERT_TRUE(events);
    reference->GetReferenceObject(events);
    EXPECT_FALSE(events);
  }
}

}  // namespace

namespace {

// A sub-element has no initial or last feature of its own: asked through the root, which builds its path and
// its access for the last-feature support, the question raises and the root flushes it; asked through the
// access interface, it is the support's.
TEST_F(HoledPad, ASubElementHasNoFeatureOfItsOwnButAnswersItsSupportsThroughTheInterface) {
  const QORIBRepAccess_var top = Decode(pad, {80, 40, 20});
  ASSERT_TRUE(top);
  const QORIBRepAccess_var planar = factory->GetCharacteristicPlanarSubElement(top);
  ASSERT_TRUE(planar);
  // The face serves as the counterpart: a path is found for it, so the empty path of the
  // sub-element below is due to its kind and not to the part.
  ASSERT_TRUE(PathOf(QORBaseUnknown_var(top))) << "the face itself ends the pad's path";
  ASSERT_TRUE(As<QORIPathAccess>(planar));
  EXPECT_FALSE(PathOf(QORBaseUnknown_var(planar))) << "the pad has no decode method";

  const auto priv = As<QORIBRepAccessPriv>(planar);
  QORUnicodeString view;
  QORIBRepAccess_var last;
  // Building the access for the last-feature support fails with a status and an empty handle, so
  // nothing is raised to the caller. The initial-feature support succeeds with the same element
  // type.
  EXPECT_EQ(priv->GetBRepAccessForSupportMode(MfLastFeatureSupport, MfPlanarSubElementElement, view, last), E_FAIL);
  EXPECT_FALSE(last);
  QORIBRepAccess_var initial;
  QORUnicodeString view2;
  ASSERT_EQ(priv->GetBRepAccessForSupportMode(MfInitialFeatureSupport, MfPlanarSubElementElement, view2, initial), S_OK)
      << "the initial scope is the support's";
  EXPECT_EQ(initial->GetElementType(), MfPlanarSubElementElement);
  QORIBRepAccess_var own;
  QORUnicodeString view3;
  // With mode 0 the access is rebuilt on its own topology, and it equals the one that was asked.
  ASSERT_EQ(priv->GetBRepAccessForSupportMode(0, MfPlanarSubElementElement, view3, own), S_OK);
  EXPECT_TRUE(own->IsSameBRep(planar));

  EXPECT_TRUE(SameObject(planar->GetBRepInitialFeature(), pad.Spec()));
  EXPECT_TRUE(SameObject(planar->GetBRepLastFeature(), pad.Spec()));
  EXPECT_TRUE(SameObject(planar->GetBRepInitialFeature(0), top->GetBRepInitialFeature(0)));
}

}  // namespace

namespace {

// A sub-element is a connector, a movable and an oriented object as its support is: the connector's
// placement and constants are the cell access's, its evaluation and connected object its own, its move the
// support's, and its orientation what the topology services say of the access itself.
class HoledPadKinds : public HoledPad {
 protected:
  struct Kind {
    const char* name;
    QORIBRepAccess_var access;
  };
  // The order is relied on: another test takes the extremity as entry 1 and the planar sub-element
  // as entry 2. Those two stand on the pad's top face and the axis on the hole's wall, so deleting
  // the pad's scope takes the ground from entries 1 and 2.
  std::vector<Kind> Kinds() {
    const QORIBRepAccess_var top = Decode(pad, {80, 40, 20});
    return {{"axis", axis},
            {"extremity", factory->GetCharacteristicExtremity(top)},
            {"planar sub-element", factory->GetCharacteristicPlanarSubElement(top)}};
  }
};

TEST_F(HoledPadKinds, EveryKindIsAConnectorPlacedAsItsSupportThatConnectsAndEvaluatesItself) {
  const QORUnicodeString name(L"QORIGeometry");
  for (const Kind& kind : Kinds()) {
    SCOPED_TRACE(kind.name);
    ASSERT_TRUE(kind.access);
    const auto connector = As<QORIConnector>(kind.access);
    ASSERT_TRUE(connector);
    const auto supports = As<QORIConnector>(SupportOf(kind.access));
    ASSERT_TRUE(supports);
    EXPECT_TRUE(connector->GetConnectable() == supports->GetConnectable());
    // The hole is offered as something definite to set, so that an unchanged answer proves the
    // call has no effect.
    connector->SetConnectable(QORBaseUnknown_var(hole.Spec()));
    EXPECT_TRUE(connector->GetConnectable() == supports->GetConnectable()) << "an offered connectable is ignored";
    EXPECT_TRUE(connector->GetConnectorType().IsEmpty());
    EXPECT_EQ(connector->GetConnectorState(), 0);
    EXPECT_EQ(connector->GetConnectorOptions(), 0);
    const auto placement = connector->GetConnectorTransformation();
    ASSERT_TRUE(placement);
    EXPECT_NE(placement->IsIdentity(), 0);

    QORListValQORBaseUnknown_var list;
    // The list is given one entry before the call. Since the call raises for a null matrix,
    // finding the list empty afterwards shows that it is cleared before the error leaves.
    list.Append(kind.access);
    const auto raised = RaisedBy([&] { connector->Evaluate(list, name, nullptr); });
    EXPECT_EQ(raised.errorClass, "QORMfErrInternalError");
    EXPECT_EQ(raised.text, L"Matrice is Null");
    EXPECT_TRUE(list.IsEmpty());
    // An identity matrix is the smallest valid input. The result is compared in size with a direct
    // evaluation of the access itself, not of its support.
    const QORMathTransformation identity;
    QORListValQORBaseUnknown_var expected;
    QORMfBRepUtils::Evaluate(QORBaseUnknown_var(kind.access), nullptr, name, &identity, expected);
    EXPECT_EQ(connector->Evaluate(list, name, &identity).Size(), expected.Size());

    const QORBaseUnknown_var connected = connector->GetConnectedObject();
    EXPECT_TRUE(SameObject(connected, kind.access)) << "the access connects itself, not its support";
    EXPECT_TRUE(As<QORILinkableObject>(connected));
  }
}

TEST_F(HoledPadKinds, AskedAsAConnectorAnAccessWhoseSupportIsGoneBecomesInvalid) {
  const std::vector<Kind> kinds = Kinds();
  const QORIBRepAccess_var extremity = kinds[1].access, planar = kinds[2].access;
  ASSERT_TRUE(extremity && planar);
  QORBrpGraph* graph = As<QORIBrpGraphAccess>(part.Document()->Container("QORMFBRP"))->GetGraph();
  ASSERT_EQ(graph->DeleteScope(Scope(pad)), S_OK);
  // The stored flag is the result of the last check, so it still says valid after the scope has
  // gone. The connector calls below make the check and thereby change it.
  ASSERT_TRUE(extremity->IsValid() && planar->IsValid()) << "nothing checked them yet";
  QORListValQORBaseUnknown_var list;
  const QORMathTransformation identity;
  As<QORIConnector>(extremity)->Evaluate(list, QORUnicodeString(L"QORIGeometry"), &identity);
  EXPECT_FALSE(extremity->IsValid());
  // The access is still returned as its own connected object although the same call marks it
  // invalid, so a caller has to look at the validity separately.
  EXPECT_TRUE(SameObject(As<QORIConnector>(planar)->GetConnectedObject(), planar));
  EXPECT_FALSE(planar->IsValid());
}

TEST_F(HoledPadKinds, EveryKindMovesWithItsSupportAndIsOrientedByTheTopologyServices) {
  for (const Kind& kind : Kinds()) {
    SCOPED_TRACE(kind.name);
    ASSERT_TRUE(kind.access);
    const auto move = As<QORIMove>(kind.access);
    ASSERT_TRUE(move);
    const QORListValQORBaseUnknown_var expected = As<QORIMove>(SupportOf(kind.access))->GetMovable();
    // An empty list would make the comparison below pass without comparing anything.
    ASSERT_FALSE(expected.IsEmpty()) << "the support moves with the feature that made its face";
    const QORListValQORBaseUnknown_var movable = move->GetMovable();
    ASSERT_EQ(movable.Size(), expected.Size());
    for (int position = 1; position <= movable.Size(); ++position)
      EXPECT_TRUE(SameObject(movable[position], expected[position]));
    // An empty error class means that the call raised nothing.
    EXPECT_EQ(RaisedBy([&] { move->Move(QORMathTransformation()); }).errorClass, "");

    const auto orientation = As<QORIOrientation>(kind.access);
    ASSERT_TRUE(orientation);
    const QORBaseUnknown_var self(kind.access);
    // Asked once without a body and once with the access's own body, as both must agree with the
    // topology services.
    for (const QORBody_var& body : {QORBody_var(), kind.access->GetBody()}) {
      int oriented = 7;
      QORMfTopoServices::GetOrientation(self, QORBaseUnknown_var(body), oriented);
      EXPECT_EQ(orientation->GetOrientation(body), oriented);
      // The expected point starts at 0 and the point asked for at 7. If the services leave their
      // point alone, the access must still overwrite its three sevens with zeros. Both sides come
      // from the same services, so the values are compared exactly.
      QORMathPoint favourite(0, 0, 0);
      QORMfTopoServices::GetFavoritePoint(self, QORBaseUnknown_var(body), favourite);
      double point[3] = {7, 7, 7};
      orientation->GetFavoritePoint(point, body);
      EXPECT_EQ(point[0], favourite.GetX());
      EXPECT_EQ(point[1], favourite.GetY());
      EXPECT_EQ(point[2], favourite.GetZ());
    }
  }
  // Without support there is nothing to move.
  const QORIBRepAccess_var lone = Unsupported();
  ASSERT_TRUE(As<QORIMove>(lone));
  // An access without support answers with an empty list, and the move after it does nothing
  // without raising.
  EXPECT_TRUE(As<QORIMove>(lone)->GetMovable().IsEmpty());
  EXPECT_EQ(RaisedBy([&] { As<QORIMove>(lone)->Move(QORMathTransformation()); }).errorClass, "");
}

}  // namespace
