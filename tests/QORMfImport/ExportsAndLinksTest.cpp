// What a body exports to other parts, the features by which a part references other parts, and the part's
// contextual link towards the document of its product's context.

#include <gtest/gtest.h>

#include <string>

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Modeler/ExternalLinks/QORIExternalLink.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/Import/QORIMechanicalImportFactory.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Product/QORPrdContexts.h"
#include "Host/Runtime/QORMsgCatalog.h"
#include "Kivaform/QORMfImport/QORIMfPartExtReferences.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessFactory.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessFactoryPriv.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Features/WbFeatureServices.h"
#include "tests/QORMfImport/FrontFaceImport.h"

namespace {

double VolumeOf(const QORBaseUnknown_var& feature) {
  const auto element = As<QORIGeometricalElement>(feature);
  // A volume is never negative, so -1 stands out as an object that is no geometrical element.
  return element ? Workbench::WbFeatureServices::Volume(element->GetBodyResult()) : -1;
}

TEST(ToolExport, ASolidBodyExportsItsResultAfterWhatTheListHeld) {
  Workbench::Part part;
  // Its volume is 100 * 50 * 20 = 100000, by which the exported element is recognised below.
  part.Pad(Workbench::Rectangle(100, 50), 20);
  part.Update();
  const auto exports = As<QORIMechanicalExport>(part.MainBody());
  ASSERT_TRUE(exports) << "a body answers what it exports";
  QORListValQORBaseUnknown_var elements;
  // The point is no export of the body. It only fills the list beforehand, so that a call that
  // replaced the contents would be noticed.
  const Workbench::Feature kept = part.Point({1, 2, 3});
  elements.Append(kept.Spec());
  EXPECT_EQ(exports->ListExportedElements(elements), S_OK);
  ASSERT_EQ(elements.Size(), 2);
  EXPECT_EQ(elements[1], kept.Spec()) << "the list is appended to";
  EXPECT_NEAR(VolumeOf(elements[2]), 100 * 50 * 20, 1e-6) << "the body's result is what it exports";
}

/// A target part with a face of a pad of another document imported with link.
using LinkedPart = FrontFaceImport;

TEST_F(LinkedPart, ThePartReferencesOtherPartsThroughItsImports) {
  ASSERT_TRUE(import);
  QORListValQORISpecObject_var features;
  As<QORIMfPartExtReferences>(target.PartFeature())->ListExternalReferences(features);
  ASSERT_EQ(features.Size(), 1);
  EXPECT_EQ(features[1], import);

  // Emptied so that the import found by the first call cannot be counted among the references of
  // the source part.
  features.RemoveAll();
  As<QORIMfPartExtReferences>(source.PartFeature())->ListExternalReferences(features);
  EXPECT_EQ(features.Size(), 0) << "a part without inputs references nothing";
}

TEST_F(LinkedPart, APartWithoutContextHasAContextualLinkThatLeadsNowhere) {
  const auto link = As<QORIExternalLink>(target.PartFeature());
  ASSERT_TRUE(link);
  // Holds one byte beforehand, so finding it empty shows that the failing call clears its output.
  _SEQUENCE_octet identifier{'x'};
  EXPECT_EQ(link->GetTargetMoniker(identifier), E_FAIL);
  EXPECT_TRUE(identifier.empty());
  QORBaseUnknown_var root;
  EXPECT_EQ(link->GetLinkTarget(root, 0), E_FAIL);
  QORBaseUnknown_var part;
  // The source of the link is the part itself, so this succeeds although there is no target to
  // reach.
  EXPECT_EQ(link->GetLinkSource(part), S_OK);
  EXPECT_EQ(part, target.PartFeature());
  // Neither yes nor no, so the 0 expected below must have been written by the call.
  int contextual = -1;
  EXPECT_EQ(link->IsLinkListed(contextual), S_OK);
  EXPECT_EQ(contextual, 0);
  QORBaseUnknown_var owner;
  EXPECT_EQ(link->GetLinkOwner(owner), E_FAIL);
  EXPECT_EQ(link->ConfirmLink(), E_FAIL);

  QORUnicodeString name;
  EXPECT_EQ(link->GetLinkLabel(name), S_OK);
  // Compared with the catalog's own message and not with fixed words, so the test does not depend
  // on the language. The check for an empty name is still needed, as two empty strings would also
  // be equal.
  EXPECT_EQ(name, QORMsgCatalog::BuildMessage("KivoNLS", "EditLinks_Context", nullptr, 0, {}));
  EXPECT_FALSE(name.IsEmpty());
  QORString type;
  EXPECT_EQ(As<QORIExternalLinkType>(link)->GetLinkType(type), S_OK);
  EXPECT_EQ(type, QORLinkTypeServices::GetContextual());
}

TEST_F(LinkedPart, TheLinkLeadsToTheRootProductOfTheLastContextsDocument) {
  const auto product = As<QORIProduct>(As<QORIPrtPart>(target.PartFeature())->GetProduct());
  ASSERT_TRUE(product);
  // The two contexts are chosen to be told apart: the first names no document and the last names
  // the source's. Had the link used the first, the moniker check below would fail.
  const std::string first = "no such document", last = source.Document()->GetDocId();
  PrdAddContext(product, QORDocLinkIdentifier(first.begin(), first.end()));
  // The order of the two calls matters, because the link follows the context added last.
  PrdAddContext(product, QORDocLinkIdentifier(last.begin(), last.end()));
  const auto link = As<QORIExternalLink>(target.PartFeature());
  _SEQUENCE_octet identifier;
  ASSERT_EQ(link->GetTargetMoniker(identifier), S_OK);
  // The octets are turned back into a string and must equal the document's identifier in full,
  // with no byte added or lost.
  EXPECT_EQ(std::string(identifier.begin(), identifier.end()), last);
  QORBaseUnknown_var root;
  ASSERT_EQ(link->GetLinkTarget(root, 1), S_OK);
  EXPECT_EQ(root, PrdGiveDocRootProduct(source.Document().Get()));
  // Needed beside the comparison, which would also hold if both sides were null.
  EXPECT_TRUE(root);
}

}  // namespace
