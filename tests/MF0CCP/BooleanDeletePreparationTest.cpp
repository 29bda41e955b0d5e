// Before a boolean operation is deleted, the bodies it had absorbed are shown again and their fathers' views
// told that they are there; the operation's two operands are the geometries it combines.

#include <gtest/gtest.h>

#include <vector>

#include "Host/Documents/QORIContainer.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Modeler/Bodies/QORIPrtBooleanOperation.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureBody.h"
#include "Host/Modeler/CopyPaste/QORIPrtContCCPManagement.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/GeometricalElements/QORISlaveGeometry.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Modeler/Visualization/QORIMechanicalVisu.h"
#include "Host/Visualization/QORDelete.h"
#include "Host/Visualization/QORIModelEvents.h"
#include "Host/Visualization/QORPathElement.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Builder/Profile.h"

namespace {

/// A shape feature whose result is a surface: the solid it holds is driven by it, and so its slave.
class DeletePrepSurface : public QORIMf3DBehavior {
  QOR_CLASS(DeletePrepSurface);

 public:
  // These answers make a master that is no solid. With S_OK here the surface would count as a
  // solid master, as the plate does, and its solid would bring no body back.
  HRESULT IsASolid() override { return E_FAIL; }
  HRESULT IsAShape() override { return S_OK; }
  HRESULT IsADatum() override { return E_FAIL; }
};

/// A solid boolean operation whose operands are the geometries its two inputs hold.
class DeletePrepBoolean : public QORIPrtBooleanOperation, public QORIMf3DBehavior {
  QOR_CLASS(DeletePrepBoolean);

 public:
  // No body is named, so the body that comes back in the tests can be reached through the operands
  // alone.
  QORISpecObject_var GetBody() override { return {}; }
  QORISpecObject_var GetFirstOperand() override { return Input("FirstOperand"); }
  QORISpecObject_var GetSecondOperand() override { return Input("SecondOperand"); }
  HRESULT IsASolid() override { return S_OK; }
  HRESULT IsAShape() override { return E_FAIL; }
  HRESULT IsADatum() override { return E_FAIL; }

 private:
  // Reads the input by name at each call, from the feature this extension sits on, so an operand
  // that Hold sets after the feature was made is seen at once.
  QORISpecObject_var Input(const char* name) {
    const auto access = As<QORISpecAttrAccess>(Identity());
    return access->GetSpecObject(access->GetAttrKey(name));
  }
};

}  // namespace

// Result is a component attribute, so the surface feature owns the solid put there. The two inputs
// are Specobject attributes, which refer to geometry held elsewhere: the plate's result stays the
// plate's while it serves as first operand.
QOR_DECLARE_STARTUPS(
    DeletePrepStartUps,
    {"DeletePrepSurfaceFtr", "", "", MfShapeFeature, {{"Result", QORAttr::Component, 0, QORAttr::Neutral}}},
    {"DeletePrepBooleanFtr",
     "",
     "",
     MfShapeFeature,
     {{"FirstOperand", QORAttr::Specobject, 0, QORAttr::In}, {"SecondOperand", QORAttr::Specobject, 0, QORAttr::In}}});
QOR_REGISTER(DeletePrepSurface).Kind(2).Extends("DeletePrepSurfaceFtr").Answers<QORIMf3DBehavior>();
QOR_REGISTER(DeletePrepBoolean)
    .Kind(2)
    .Extends("DeletePrepBooleanFtr")
    .Answers<QORIPrtBooleanOperation, QORIMf3DBehavior>();

namespace {

QORISpecObject_var ResultOf(const Workbench::Feature& shape) {
  return As<QORIShapeFeatureBody>(shape.Spec())->GetResultOUT();
}

/// A part of two bodies: the main one with a plate, and a tool body with a boss that a boolean of the main
/// body joins to it. The tool body is hidden, and the creations that its father's views hear are kept.
class BooleanDeletePreparation : public ::testing::Test {
 protected:
  // The order of these calls decides where each shape goes. The plate is made while the main body
  // is in work, NewBody puts the tool in work for the boss, and WorkIn(main) goes back so that the
  // boolean lands in the main body and not in the tool it consumes.
  void SetUp() override {
    plate = part.Pad(Workbench::Rectangle(100, 50), 10);
    tool = part.NewBody();
    boss = part.Pad(Workbench::Rectangle(10, 10, 20, 20), 40);
    part.WorkIn(main);
    boolean = part.Boolean(tool, Workbench::Part::Operation::Union);
    part.Update();
    // A show status of 1 means hidden and 0 shown, so a body brought back is seen as a change from
    // 1 to 0.
    ASSERT_EQ(Visu(tool)->VisuOnOff(0), S_OK);
    ASSERT_EQ(Visu(tool)->GetShowStatus(), 1);
    const auto events = As<QORIModelEvents>(tool.Spec()->GetFather());
    ASSERT_TRUE(events);
    // Registered after the part is built and the tool hidden, so creations of the set-up itself
    // are not counted. The callback sits on the dispatcher of the tool's father, where the return
    // of the tool is told.
    events->GetDispatcher()->AddCallback(listener.Get(),
                                         [this](const char*, QORNotificationDispatcher*, QORNotification& heard) {
                                           if (const auto* creation = dynamic_cast<QORCreate*>(&heard))
                                             created.push_back({creation->GetObject(), creation->GetFather()});
                                         });
  }

  static QORIMechanicalVisu_var Visu(const Workbench::Feature& body) { return As<QORIMechanicalVisu>(body.Spec()); }
  QORIPrtContCCPManagement_var Management() const {
    return As<QORIPrtContCCPManagement>(part.PartFeature()->GetFeatContainer());
  }
  QORISpecObject_var Make(const char* startUp, const wchar_t* name) const {
    const auto container = part.PartFeature()->GetFeatContainer();
    const auto found = FindStartUp(QORISpecObject::InterfaceName(), startUp, startUp, container);
    return found ? found->Instanciate(name, container, 0) : QORISpecObject_var();
  }
  static void Hold(const QORISpecObject_var& holder, const char* name, const QORISpecObject_var& held) {
    const auto access = As<QORISpecAttrAccess>(holder);
    access->SetSpecObject(access->GetAttrKey(name), held.Get());
  }

  /// A solid held by a surface feature of the tool body: a slave whose master is no solid.
  QORISpecObject_var SlaveOfASurfaceInTheTool() const {
    const QORISpecObject_var surface = Make("DeletePrepSurfaceFtr", L"Surface");
    const QORISpecObject_var solid = Make(MfSolidGeom, L"SurfaceSolid");
    // The surface has to hang under the tool, for the body brought back is the father of the
    // slave's master. A failed step gives null, which the tests assert on.
    if (!surface || !solid || FAILED(As<QORIDescendants>(tool.Spec())->Append(surface))) return {};
    Hold(surface, "Result", solid);
    return solid;
  }

  struct Creation {
    QORBaseUnknown* object;
    QORBaseUnknown* father;
  };

  Workbench::Part part;
  // Members are initialised in the order of their declaration, so part has to stand before main,
  // whose initialiser calls part.MainBody().
  Workbench::Feature main{part.MainBody()}, plate, tool, boss, boolean;
  QORPathElement_var listener = QORMake<QORPathElement>();
  std::vector<Creation> created;
};

TEST_F(BooleanDeletePreparation, TheOperandsAreTheResultsItCombines) {
  const auto operation = As<QORIPrtBooleanOperation>(boolean.Spec());
  ASSERT_TRUE(operation);
  EXPECT_EQ(operation->GetBody(), tool.Spec());
  ASSERT_TRUE(operation->GetFirstOperand());
  EXPECT_EQ(operation->GetFirstOperand(), ResultOf(plate)) << "the shape it combines into";
  ASSERT_TRUE(operation->GetSecondOperand());
  EXPECT_EQ(operation->GetSecondOperand(), ResultOf(boss)) << "the last shape of the body it consumes";

  // The new body is in work after this call and has no shape yet, so the boolean made next finds
  // nothing to combine into and its first operand is null.
  const Workbench::Feature empty = part.NewBody();
  const auto first = As<QORIPrtBooleanOperation>(part.Boolean(tool, Workbench::Part::Operation::Union).Spec());
  EXPECT_FALSE(first->GetFirstOperand()) << "a boolean that starts its chain";
  EXPECT_EQ(first->GetSecondOperand(), ResultOf(boss));
  const Workbench::Feature shapeless = part.NewBody();
  // Without this the boolean would go into the shapeless body, the very one it is to consume.
  part.WorkIn(main);
  const auto unbuilt = As<QORIPrtBooleanOperation>(part.Boolean(shapeless, Workbench::Part::Operation::Union).Spec());
  EXPECT_FALSE(unbuilt->GetSecondOperand()) << "a body without shapes gives nothing out";
}

// Both operands are the solids of pads, whose masters are solids, so neither leads to a body to
// show and the tool keeps its status 1.
TEST_F(BooleanDeletePreparation, ASolidBooleanOfPlainBodiesShowsNothingAgain) {
  Management()->PrepareDeleteBooleanOperation(boolean.Spec());
  EXPECT_EQ(Visu(tool)->GetShowStatus(), 1);
  EXPECT_TRUE(created.empty());
}

TEST_F(BooleanDeletePreparation, AnOperandDrivenByANonSolidMasterBringsTheMastersBodyBack) {
  const QORISpecObject_var slave = SlaveOfASurfaceInTheTool();
  ASSERT_TRUE(slave);
  const auto geometry = As<QORISlaveGeometry>(slave);
  ASSERT_TRUE(geometry);
  const QORISpecObject_var master = geometry->IsSlaveTo();
  ASSERT_TRUE(master);
  ASSERT_EQ(master->GetFather(), tool.Spec());

  const QORISpecObject_var operation = Make("DeletePrepBooleanFtr", L"SolidBoolean");
  ASSERT_TRUE(operation);
  Hold(operation, "FirstOperand", ResultOf(plate));
  Hold(operation, "SecondOperand", slave);
  Management()->PrepareDeleteBooleanOperation(operation);

  EXPECT_EQ(Visu(tool)->GetShowStatus(), 0) << "shown again";
  ASSERT_EQ(created.size(), 1u) << "the plate's solid has a solid master: it brings nothing";
  EXPECT_EQ(created[0].object, tool.Spec().Get());
  EXPECT_EQ(created[0].father, tool.Spec()->GetFather().Get());
}

// The operand is the same kind of slave as in the case before, but the request goes to the
// container of a second part. The tool belongs to the first part, so it stays hidden and no
// creation is heard.
TEST_F(BooleanDeletePreparation, ABodyOfAnotherContainerIsLeftAlone) {
  const QORISpecObject_var slave = SlaveOfASurfaceInTheTool();
  ASSERT_TRUE(slave);
  Workbench::Part other;
  const auto elsewhere = As<QORIPrtContCCPManagement>(other.PartFeature()->GetFeatContainer());
  const QORISpecObject_var operation = Make("DeletePrepBooleanFtr", L"SolidBoolean");
  ASSERT_TRUE(operation);
  Hold(operation, "SecondOperand", slave);
  elsewhere->PrepareDeleteBooleanOperation(operation);
  EXPECT_EQ(Visu(tool)->GetShowStatus(), 1);
  EXPECT_TRUE(created.empty());
}

}  // namespace
