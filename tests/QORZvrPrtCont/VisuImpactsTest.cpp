// Which drawn element of a linear body carries the look of a feature, and the modeler's notifications made
// from the host's.

#include <gtest/gtest.h>

#include "Host/Features/QORIProperty.h"
#include "Host/Frame/QORLevels.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Visualization/QOREGeom3DVisProperties.h"
#include "Host/Visualization/QORIVisProperties.h"
#include "Host/Visualization/QORModify.h"
#include "Host/Visualization/QORMuiModify.h"
#include "Host/Visualization/QORVisuRecorder.h"
#include "Kivaform/QORZvrPrtCont/QORMuiModifyShowAttribut.h"
#include "Kivaform/QORZvrPrtCont/QORZVUIVisuInternalServices.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"
#include "NotifierTestSupport.h"
#include "Workbench/Builder/Part.h"

using Workbench::Part;

namespace {

// Checks static services that decide which object carries a changed look, and others that turn a
// host notification into one of the modeler's own. Each test builds a small part or a listener
// object, hands it over as a base-unknown handle, for features made by ObjectOf, and reads both
// the returned status and the output arguments. Output variables are often reused from call to
// call, so what an earlier call left in them is part of the check. Recorders and listeners are set
// up before the calls they watch, since their counts and breadcrumbs are read afterwards.
QORBaseUnknown_var ObjectOf(const Workbench::Feature& feature) {
  return QORBaseUnknown_var(feature.Spec()->Identity());
}

/// A surface moved twice: each translation modifies the one before.
struct MovedSurface {
  // Declared first, so it is destroyed last, after the features and handles taken from it.
  Part part;
  Workbench::Feature surface, first, second;
  // The whole chain, from the surface to the last translation. A test that needs a chain with a
  // gap passes a list of its own.
  QORListValQORBaseUnknown_var visible;
  MovedSurface() {
    part.NewGeometricalSet();
    surface = part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 0, 40, 0)), 10);
    first = part.Translate(surface, {0, 0, 10});
    second = part.Translate(first, {0, 0, 10});
    visible = {ObjectOf(surface), ObjectOf(first), ObjectOf(second)};
  }
};

}  // namespace

TEST(VisuImpacts, TheLastDrawnElementOfAChainOfMainInputsCarriesTheLook) {
  MovedSurface body;
  // Only the end of the chain is drawn, so a search that starts at the surface has to pass over
  // the first translation, which is visible but not drawn.
  QORListValQORBaseUnknown_var drawn{ObjectOf(body.second)};
  std::unique_ptr<QORListValQORBaseUnknown_var> others;

  QORBaseUnknown_var impact;
  // With 0 as first argument the service gives the impact alone and leaves the list of others
  // unset; with 1 it also hands over that list, which the caller then owns.
  ASSERT_EQ(QORZVUIVisuInternalServices::SearchImpacts(0, ObjectOf(body.surface), body.visible, &drawn, impact, others),
            S_OK);
  EXPECT_TRUE(impact == body.second.Spec());
  EXPECT_FALSE(others);

  // Emptied before the next call, so that the answer of the last one cannot pass for a new one.
  impact = nullptr;
  ASSERT_EQ(QORZVUIVisuInternalServices::SearchImpacts(1, ObjectOf(body.surface), body.visible, &drawn, impact, others),
            S_OK);
  EXPECT_TRUE(impact == body.second.Spec());
  ASSERT_TRUE(others);
  EXPECT_EQ(*others, (QORListValQORBaseUnknown_var{ObjectOf(body.first), ObjectOf(body.surface)}))
      << "the rest of the chain, from the latest";

  impact = nullptr;
  ASSERT_EQ(QORZVUIVisuInternalServices::SearchImpacts(0, ObjectOf(body.second), body.visible, &drawn, impact, others),
            S_OK);
  EXPECT_TRUE(impact == body.second.Spec()) << "a drawn feature carries its own look";
}

TEST(VisuImpacts, AFeatureOutsideTheVisibleOrWithNothingDrawnHasNoImpact) {
  MovedSurface body;
  QORListValQORBaseUnknown_var drawn{ObjectOf(body.second)}, nothing;
  std::unique_ptr<QORListValQORBaseUnknown_var> others;
  QORBaseUnknown_var impact;
  // Leaves out the surface the search starts from. The drawn translation is still in the list, but
  // that does not help a feature that is not itself among the visible.
  QORListValQORBaseUnknown_var shorter{ObjectOf(body.first), ObjectOf(body.second)};
  EXPECT_EQ(QORZVUIVisuInternalServices::SearchImpacts(1, ObjectOf(body.surface), shorter, &drawn, impact, others),
            E_FAIL);
  EXPECT_EQ(
      QORZVUIVisuInternalServices::SearchImpacts(0, ObjectOf(body.surface), body.visible, &nothing, impact, others),
      E_FAIL);
  // A null list of drawn elements counts as nothing drawn, the same as the empty list above.
  EXPECT_EQ(
      QORZVUIVisuInternalServices::SearchImpacts(0, ObjectOf(body.surface), body.visible, nullptr, impact, others),
      E_FAIL);
}

TEST(VisuNotifications, TheModelerNotificationRepeatsTheHostOne) {
  auto object = QORMake<NotifierTestListener>();
  QORBaseUnknown_var target = object;
  QORVisPropertiesValues values;
  values.SetOpacity(40);
  // The 3, the opacity type and the null path element are distinct values that the created
  // notification has to give back.
  QORModifyVisProperties properties(object.Get(), nullptr, 3, QORVPOpacity, values);
  QORModifyShowAttribut show(object.Get(), QORNoShowAttr, 1, 1);
  QORModify plain(object.Get(), QORBaseUnknown::IID(), 1);
  QORNotification_var created;

  auto type = QORZvrVisPropertiesEvent;
  ASSERT_EQ(QORZVUIVisuInternalServices::CreateNotification(target, properties, type, created), S_OK);
  const auto* madeProperties = dynamic_cast<QORMuiModifyVisProperties*>(created.Get());
  ASSERT_NE(madeProperties, nullptr);
  EXPECT_EQ(madeProperties->GetArgument(), 3);
  EXPECT_EQ(madeProperties->GetPropertyType(), QORVPOpacity);
  EXPECT_EQ(madeProperties->GetPathElement(), nullptr);

  type = QORZvrShowAttributeEvent;
  ASSERT_EQ(QORZVUIVisuInternalServices::CreateNotification(target, show, type, created), S_OK);
  // IsExactly asks for this very class, where the dynamic_cast above would also accept a class
  // derived from the one it names.
  ASSERT_TRUE(created->IsExactly("QORMuiModifyShowAttribut"));
  EXPECT_EQ(dynamic_cast<QORMuiModifyShowAttribut*>(created.Get())->IsUndo(), 1u);

  type = QORZvrAttributeEvent;
  ASSERT_EQ(QORZVUIVisuInternalServices::CreateNotification(target, plain, type, created), S_OK);
  EXPECT_TRUE(created->IsExactly("QORMuiModifyAttribute"));

  // Two values outside the three events handled above. The variable still holds the notification
  // made just before, so finding it empty shows that a refusal clears the output.
  for (auto refused : {QORZvrNoEvent, static_cast<QORZvrEventType>(4)}) {
    EXPECT_EQ(QORZVUIVisuInternalServices::CreateNotification(target, plain, refused, created), E_FAIL);
    EXPECT_FALSE(created);
  }
  QORBaseUnknown_var none;
  type = QORZvrAttributeEvent;
  // The event type is a valid one here, so the missing target alone causes the refusal.
  EXPECT_EQ(QORZVUIVisuInternalServices::CreateNotification(none, plain, type, created), E_FAIL);
}

TEST(VisuNotifications, TheKindOfAHostNotificationGivesTheEventAndPropertyTypes) {
  Part part;
  auto pad = part.Pad(Workbench::Rectangle(10, 10), 5);
  QORBaseUnknown* object = pad.Spec()->Identity();
  QORVisPropertiesValues values;
  QORModifyVisProperties properties(object, nullptr, 0, QORVPColor, values);
  QORModifyShowAttribut show(object, QORShowAttr, 0, 0);
  // Both are reloads of the same object and differ only in the last argument: -1 is taken as a
  // change of attributes, while 0 depends on the show state of the object, as the end of the test
  // shows.
  QORModifyReloadVisProperties reloadAttributes(object, -1), reload(object, 0);
  QORModify plain(object, QORBaseUnknown::IID(), 1);
  QORUnicodeString name;
  // Shared by all the cases below and not reset between them. The fourth case therefore has to
  // replace the attribute event left by the third with QORZvrNoEvent.
  QORVisPropertyType propertyType = QORVPColor;
  QORZvrEventType eventType = QORZvrNoEvent;

  struct Case {
    QORNotification* notification;
    HRESULT status;
    QORZvrEventType event;
    QORVisPropertyType property;
  };
  // A notification that is not recognized still sets both outputs, to no event and to the
  // rendering style. A caller must go by the status, because the third case gives that same
  // property type with S_OK.
  const Case cases[] = {
      {&properties, S_OK, QORZvrVisPropertiesEvent, QORVPColor},
      {&show, S_OK, QORZvrShowAttributeEvent, QORVPShow},
      {&reloadAttributes, S_OK, QORZvrAttributeEvent, QORVPRenderingStyle},
      {&reload, E_FAIL, QORZvrNoEvent, QORVPRenderingStyle},
      {&plain, E_FAIL, QORZvrNoEvent, QORVPRenderingStyle},
  };
  for (const Case& expected : cases) {
    EXPECT_EQ(
        QORZVUIVisuInternalServices::GetNotificationType(object, *expected.notification, name, propertyType, eventType),
        expected.status);
    EXPECT_EQ(eventType, expected.event);
    EXPECT_EQ(propertyType, expected.property);
  }

  // Once the pad has a show state of its own, a reload is a change of show state.
  QORVisPropertiesValues hidden;
  hidden.SetShow(QORNoShowAttr);
  // The value goes through the pad's own properties, which is what turns the reload refused in the
  // table above into an accepted one.
  ASSERT_EQ(As<QORIVisProperties>(pad.Spec())->SetPropertiesAtt(hidden, QORVPShow, QORVPGlobalType), S_OK);
  EXPECT_EQ(QORZVUIVisuInternalServices::GetNotificationType(object, reload, name, propertyType, eventType), S_OK);
  EXPECT_EQ(eventType, QORZvrShowAttributeEvent);
  EXPECT_EQ(QORZVUIVisuInternalServices::GetNotificationType(nullptr, reload, name, propertyType, eventType), E_FAIL);
}

TEST(VisuImpacts, AChangeOfASolidOfASolidBodyReachesTheBodysSolids) {
  // Set before the body is made, so that the body comes out as the solid set on which the rest
  // depends.
  QORScopedLevel solidBodies("IRD_FULLHYBRIDBODY", 0);
  Part part;
  auto body = part.NewBody();
  // The precondition of the whole test, stated as an ASSERT: if the body is no solid set, the
  // later results mean nothing.
  ASSERT_EQ(QORZvrSetServices::IsASolidSet(ObjectOf(body)), S_OK);
  part.WorkIn(body);
  auto pad = part.Pad(Workbench::Rectangle(10, 10), 5);
  QORBreadcrumbRecorder recorder;
  // Filled with the body beforehand, so that the check further down can show that the service
  // empties the list before it adds the solids.
  QORListValQORBaseUnknown_var impacts{ObjectOf(body)};

  ASSERT_EQ(QORZVUIVisuInternalServices::ComputeVisPropertiesImpactsInSolidBody(ObjectOf(pad), 1, L"Color", impacts),
            S_OK);
  EXPECT_TRUE(impacts.Locate(ObjectOf(pad))) << "the solids of the body";
  EXPECT_FALSE(impacts.Locate(ObjectOf(body))) << "the list is emptied first";
  // The same pad and property as in the call that succeeded; only the second argument is now 0,
  // and the refusal leaves breadcrumb 500 under the name of the service.
  EXPECT_EQ(QORZVUIVisuInternalServices::ComputeVisPropertiesImpactsInSolidBody(ObjectOf(pad), 0, L"Color", impacts),
            E_FAIL);
  EXPECT_TRUE(recorder.Has(500, "QORZVUIVisuInternalServices::ComputeVisPropertiesImpactsInSolidBody"))
      << "without a visualization of the solid body no element shows the property";

  // The part feature lies in no solid body, so the service has no solids to give.
  EXPECT_EQ(QORZVUIVisuInternalServices::ComputeVisPropertiesImpactsInSolidBody(
                QORBaseUnknown_var(part.PartFeature()->Identity()), 1, L"", impacts),
            E_FAIL);
  EXPECT_EQ(QORZVUIVisuInternalServices::ComputeVisPropertiesImpactsInSolidBody(QORBaseUnknown_var(), 1, L"", impacts),
            E_FAIL);
  EXPECT_TRUE(recorder.Has(100, "QORZVUIVisuInternalServices::ComputeVisPropertiesImpactsInSolidBody"));
  // The shape-body service refuses a null object in the same way, but leaves its breadcrumb 100
  // under its own name, so the two refusals can be told apart.
  EXPECT_EQ(QORZVUIVisuInternalServices::ComputeVisPropertiesImpactsInShapeBody(QORBaseUnknown_var(), 1, L"", impacts),
            E_FAIL);
  EXPECT_TRUE(recorder.Has(100, "QORZVUIVisuInternalServices::ComputeVisPropertiesImpactsInShapeBody"));
}

TEST(VisuImpacts, AChangeOfPropertiesIsShownByTheObjectOrItsBody) {
  QORScopedLevel solidBodies("IRD_FULLHYBRIDBODY", 0);
  Part part;
  auto body = part.NewBody();
  // Makes the new body the one that receives the pad, which is why the pad's impact below is this
  // body and not the main one.
  part.WorkIn(body);
  auto pad = part.Pad(Workbench::Rectangle(10, 10), 5);
  part.NewGeometricalSet();
  auto point = part.Point({1, 2, 3});
  QORBaseUnknown_var impact;
  ASSERT_EQ(QORZVUIVisuInternalServices::GetImpactForVisProperties(ObjectOf(point), impact), S_OK);
  EXPECT_TRUE(impact == point.Spec()) << "what is no solid shows its own properties";
  ASSERT_EQ(QORZVUIVisuInternalServices::GetImpactForVisProperties(ObjectOf(pad), impact), S_OK);
  EXPECT_TRUE(impact == body.Spec()) << "a solid shows them through its body";
  EXPECT_EQ(QORZVUIVisuInternalServices::GetImpactForVisProperties(QORBaseUnknown_var(), impact), E_FAIL);
  // The variable held the body from the call before, so a null here shows that the failing call
  // clears it.
  EXPECT_FALSE(impact);
}

TEST(VisuImpacts, OnlyAFeatureThatListsItsVisualizationInterfacesHasDressUps) {
  Part part;
  auto pad = part.Pad(Workbench::Rectangle(10, 10), 5);
  const auto object = ObjectOf(pad);
  std::vector<QORIID> interfaces;
  // S_FALSE means that the feature has nothing to list, which is not an error. It passes SUCCEEDED
  // as S_OK does, so a caller that needs the interfaces must compare with S_OK.
  EXPECT_EQ(QORZVUIVisuInternalServices::GetDressUpInterfaces(object.Get(), interfaces), S_FALSE);
  EXPECT_EQ(QORZVUIVisuInternalServices::ManageMultiVisuRepresentation(object, object,
                                                                       QORBaseUnknown_var(part.MainBody()->Identity())),
            S_FALSE);
  EXPECT_EQ(QORZVUIVisuInternalServices::ManageMultiVisuRepresentation(object, QORBaseUnknown_var(), object), E_FAIL);

  // The value is empty: it is the presence of the property that moves the service on from S_FALSE
  // to looking for the interfaces.
  ASSERT_EQ(As<QORIProperty>(pad.Spec())->SetProperty("ListVisuIntf", QORPropertyValue()), S_OK);
  EXPECT_EQ(QORZVUIVisuInternalServices::GetDressUpInterfaces(object.Get(), interfaces), E_FAIL)
      << "the interfaces come from the visualization prerequisites, where the application lists none";
  auto plain = QORMake<NotifierTestListener>();
  EXPECT_EQ(QORZVUIVisuInternalServices::GetDressUpInterfaces(plain.Get(), interfaces), E_FAIL);
}

TEST(VisuImpacts, TemporaryPropertiesOfAnElementStayApartFromItsOwnUntilReset) {
  Part part;
  part.NewGeometricalSet();
  auto point = part.Point({1, 2, 3});
  // Despite its name this is a listener object and not a pad; it serves at the end as something
  // that is no 3D geometrical element.
  auto pad = QORMake<NotifierTestListener>();
  // Both this listener and the recorder below start before the first change, so their counts cover
  // the setting and the reset together.
  NotifierTest::Heard heard(point.Spec());
  QORVisuRecorder recorder;
  QORVisPropertiesValues red;
  red.SetColor(255, 0, 0);

  ASSERT_EQ(QORZVUIVisuInternalServices::SetTemporaryVisProperties(ObjectOf(point), red, QORVPColor, QORVPGlobalType),
            S_OK);
  EXPECT_EQ(heard.Count("QORMuiModifyTemporaryColor"), 1);
  const auto properties = As<QOREGeom3DVisProperties>(point.Spec());
  QORIVisProperties_var owner;
  // The temporary values sit on an owner apart from the point. The same read of the color succeeds
  // on that owner and fails on the point.
  ASSERT_EQ(properties->GetTemporaryOwner(owner, 0), S_OK);
  QORVisPropertiesValues read;
  EXPECT_EQ(owner->GetPropertiesAtt(read, QORVPColor, QORVPGlobalType), S_OK);
  EXPECT_EQ(As<QORIVisProperties>(point.Spec())->GetPropertiesAtt(read, QORVPColor, QORVPGlobalType), E_FAIL)
      << "its own stay unset";

  // Lets go of the owner before the reset, so that the test itself no longer holds the temporary
  // properties.
  owner = nullptr;
  ASSERT_EQ(QORZVUIVisuInternalServices::ResetAllTemporaryVisProperties(ObjectOf(point)), S_OK);
  EXPECT_EQ(properties->GetTemporaryOwner(owner, 0), E_FAIL);
  // One notification from the setting and one from the reset. The redraw counted next is a single
  // one over both calls.
  EXPECT_EQ(heard.Count("QORMuiModifyTemporaryColor"), 2);
  EXPECT_EQ(recorder.CountRedraws(point.Spec().Get()), 1);

  EXPECT_EQ(QORZVUIVisuInternalServices::SetTemporaryVisProperties(pad, red, QORVPColor, 0), E_FAIL)
      << "only 3D geometrical elements have temporary properties";
  EXPECT_EQ(QORZVUIVisuInternalServices::ResetAllTemporaryVisProperties(QORBaseUnknown_var()), E_FAIL);
}
