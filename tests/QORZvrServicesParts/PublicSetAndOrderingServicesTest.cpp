// The public set and ordering services on a part whose main body holds sketch, pad, sketch and pocket,
// with a second body and a geometrical set holding a point.

#include <gtest/gtest.h>

#include <functional>

#include "Host/Modeler/Bodies/QORIZviSetServices.h"
#include "Host/Modeler/Services/QORZviImplementServicesAccess.h"
#include "Host/Modeler/TreeEditing/QORIZviOrderingServices.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORZvrServices/QORZvrOrderingServices.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"
#include "Workbench/Builder/Part.h"

namespace {

// Declaration order is building order here. The first four members fill the main body as sketch,
// pad, sketch, pocket, and the point is made right after the geometrical set so that it lands in
// it. Reordering members changes the tree that the move checks and the set checks count on.
struct Model {
  Workbench::Part part;
  Workbench::Sketch padSketch = part.NewSketch(Workbench::Rectangle(100, 50));
  Workbench::Feature pad = part.Pad(padSketch, 20);
  Workbench::Sketch pocketSketch = part.NewSketch(Workbench::Rectangle(10, 10, 20, 20));
  Workbench::Feature pocket = part.Pocket(pocketSketch, 5);
  Workbench::Feature second = part.NewBody();
  Workbench::Feature set = part.NewGeometricalSet();
  Workbench::Feature point = part.Point({1, 2, 3});
};

/// An object of the services' late type, as a library that wants them makes one.
class PublicServices : public QORBaseUnknown {
  QOR_CLASS(PublicServices);
};

}  // namespace

// The class has no methods of its own, so what its instances answer comes from the named base. The
// registered name is also the text the tests pass to create an instance.
QOR_REGISTER(PublicServices).Base("QORZvrImplementServices").Creatable();

// The expected values come from the static functions of the library, so the loop proves that the
// interface and those functions agree, not that the answers are right. The fixed expectations
// after the loop pin down a few answers themselves.
TEST(PublicSetServices, AnswerAsTheLibrarysOwnForEveryKindOfObject) {
  Model model;
  const auto services = QORCreateInstance<QORIZviSetServices>("PublicServices");
  ASSERT_TRUE(services);
  using Sets = QORZvrSetServices;
  const QORBaseUnknown_var body = model.part.MainBody();
  const QORBaseUnknown_var part = model.part.PartFeature();
  // The list mixes a solid feature, a sketch, both bodies, a geometrical set, a point and the part
  // itself, so the queries are also asked of objects they do not apply to.
  const QORListValQORBaseUnknown_var objects{model.pad.Spec(), model.pocketSketch.Spec(), body, model.second.Spec(),
                                             model.set.Spec(), model.point.Spec(),        part};
  for (const QORBaseUnknown_var& object : objects) {
    // Both results start empty, so when a query finds nothing on either side they still compare
    // equal.
    QORBaseUnknown_var expected;
    QORBaseUnknown_var found;
    EXPECT_EQ(services->GetRootSet(object, found, QORBaseUnknown_var()), Sets::GetRootSet(object, expected));
    EXPECT_EQ(found, expected);
    // Emptying both results keeps the root set found above from passing as the answer to the
    // direct set query.
    expected = found = QORBaseUnknown_var();
    EXPECT_EQ(services->GetDirectSet(object, found), Sets::GetDirectSet(object, expected));
    EXPECT_EQ(found, expected);
    EXPECT_EQ(services->IsARootSet(object), Sets::IsARootSet(object));
    // As the main body is one of the objects, this also compares the answers for a body asked
    // whether it is under itself.
    EXPECT_EQ(services->IsUnderSet(object, body), Sets::IsUnderSet(object, body));
    // The status is an input of these five queries and may change the answer, so each of the
    // values 0, 1 and 2 is compared separately.
    for (QORZviSetStatus status : {0, 1, 2}) {
      EXPECT_EQ(services->IsAGS(object, status), Sets::IsAGS(object, status));
      EXPECT_EQ(services->IsAnOGS(object, status), Sets::IsAnOGS(object, status));
      EXPECT_EQ(services->IsAGSOrAnOGS(object, status), Sets::IsAGSOrAnOGS(object, status));
      EXPECT_EQ(services->IsASurfaceSet(object, status), Sets::IsASurfaceSet(object, status));
      EXPECT_EQ(services->IsAnOrderedSet(object, status), Sets::IsAnOrderedSet(object, status));
    }
    EXPECT_EQ(services->IsASolidSet(object), Sets::IsASolidSet(object));
    EXPECT_EQ(services->IsASolidBody(object), Sets::IsASolidBody(object));
    EXPECT_EQ(services->IsABody(object), Sets::IsABody(object));
    EXPECT_EQ(services->IsAPrivateSet(object), Sets::IsAPrivateSet(object));
    EXPECT_EQ(services->GetOrderedRoot(object), Sets::GetOrderedRoot(object));
    EXPECT_EQ(services->IsInsideOrderedRoot(object), Sets::IsInsideOrderedRoot(object));
    EXPECT_EQ(services->GetFederator(object), Sets::GetFederator(object));
    EXPECT_EQ(services->GetSolidRoot(object), Sets::GetSolidRoot(object));
  }
  EXPECT_EQ(services->GetOrderedRoot(model.pocket.Spec()), body) << "the main body is the pocket's ordered root";
  EXPECT_EQ(services->IsABody(model.second.Spec()), S_OK);
  // A geometrical set gets S_FALSE, which is a success code in COM style. Callers must compare
  // with S_OK, since a mere test for failure would take the set for a body.
  EXPECT_EQ(services->IsABody(model.set.Spec()), S_FALSE);
}

TEST(PublicOrderingServices, RefuseWhatBreaksTheOrderWithTheLibrarysMessages) {
  Model model;
  const auto services = QORCreateInstance<QORIZviOrderingServices>("PublicServices");
  ASSERT_TRUE(services);
  QORListValQORUnicodeString messages;
  QORListValQORUnicodeString expected;
  const QORBaseUnknown_var pad = model.pad.Spec();
  const QORBaseUnknown_var pocket = model.pocket.Spec();
  const QORBaseUnknown_var padSketch = model.padSketch.Spec();

  // The pad stands before the pocket in the body, so a link from the pad to the pocket would make
  // it depend on something later. The refusal is S_FALSE with one message, not an error code.
  EXPECT_EQ(services->CheckLink(pad, pocket, "Later", &messages), S_FALSE);
  EXPECT_EQ(QORZvrOrderingServices::CheckLink(pad, pocket, "Later", &expected), S_FALSE);
  EXPECT_EQ(messages, expected);
  ASSERT_EQ(messages.Size(), 1);

  // Both lists are emptied so that the next comparison concerns only the messages of the move.
  messages.RemoveAll();
  expected.RemoveAll();
  // The body's order is pad sketch, pad, pocket sketch, pocket. Put before the pad sketch, the
  // pocket would also come before its own sketch, which is third.
  EXPECT_EQ(services->CheckMove(pocket, padSketch, QORZviPositionBefore, 0, &messages), S_FALSE)
      << "the pocket would come before the sketch it uses";
  QORZvrOrderingServices::CheckMove(pocket, padSketch, QORZviPositionBefore, 0, &expected);
  EXPECT_EQ(messages, expected);
  // The sketch and the pocket that uses it are moved together. Only agreement with the library is
  // asked for here, not a particular verdict.
  const QORListValQORBaseUnknown_var block{model.pocketSketch.Spec(), pocket};
  EXPECT_EQ(services->CheckBlockMove(block, padSketch, QORZviPositionBefore, 0),
            QORZvrOrderingServices::CheckBlockMove(block, padSketch, QORZviPositionBefore, 0, nullptr));
  // The order would become pad sketch, pocket sketch, pad, pocket: the moved sketch still precedes
  // the pocket that needs it, so the move is accepted.
  EXPECT_EQ(services->CheckMove(model.pocketSketch.Spec(), padSketch, QORZviPositionAfter, 0), S_OK);
  EXPECT_EQ(services->CheckReplace(pocket, pad, 0), QORZvrOrderingServices::CheckReplace(pocket, pad, 0, nullptr));
  EXPECT_EQ(services->CheckValidity(pocket, 0), S_OK);
}

TEST(PublicSetServices, TheHostsAccessMakesTheLibrarysSetServices) {
  Model model;
  QORIZviSetServices_var services;
  // This time the services come from the host's own access function, not from the class registered
  // above, so the test covers the other way to obtain them.
  ASSERT_EQ(QORZviImplementServicesAccess::CreateZviSetServices(services), S_OK);
  QORBaseUnknown_var found, expected;
  EXPECT_EQ(services->GetDirectSet(model.point.Spec(), found),
            QORZvrSetServices::GetDirectSet(model.point.Spec(), expected));
  EXPECT_EQ(found, expected);
  // Naming the set outright keeps the test from passing when both sides find nothing.
  EXPECT_EQ(found, model.set.Spec());
}
