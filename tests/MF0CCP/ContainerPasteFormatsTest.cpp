// What the part container's paste does by format and by target: a constraint pasted alone, the product
// format, a result format with nothing to paste, the pasted paths hung under the target's context, the drop
// of pasted features onto their target, and the news of its creation that a pasted tool is given.

#include <gtest/gtest.h>

#include "Host/Features/ImplementationCCP_SPEC.h"
#include "Host/Features/QORFormat.h"
#include "Host/Features/QORICutAndPastable.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/CopyPaste/QORIMfCCP.h"
#include "Host/Modeler/CopyPaste/QORIPrtContCCPManagement.h"
#include "Host/Modeler/Part/QORIPrtManagement.h"
#include "Host/Modeler/Services/QORZviPrivateServicesAccess.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Product/QORICst.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Visualization/QORPathElement.h"
#include "Kivaform/MF0CCP/ImplementationCCP_Mech.h"
#include "Workbench/Builder/Part.h"
#include "tests/Support/QORTestNotifier.h"

namespace {

/// A constraint of a part that constrains nothing.
class ProbeConstraintElements : public QORICst {
  QOR_CLASS(ProbeConstraintElements);

 public:
  QORISpecObject_var GetElement(int) override { return {}; }
};

/// Whether the recorders below keep what they hear. They answer every paste of the program, but keep only
/// during the tests of this file: what they keep holds pasted features and the target paths of their parts,
/// which would outlive the documents of every other test.
bool recording = false;

/// Records what a pasted feature is told of the object it was pasted onto.
class PastedOntoRecorder : public QORIMfCCP {
  QOR_CLASS(PastedOntoRecorder);

 public:
  static inline QORListValQORBaseUnknown_var targets;
  HRESULT PastedOnto(const QORBaseUnknown_var& target) override {
    if (recording) targets.Append(target);
    return S_OK;
  }
};

/// The knowledge layer's private services, recording the drops of pasted features onto their targets.
class QORZviKnolServicesPrivate : public QORIZviKnolServicesPrivate {
  QOR_CLASS(QORZviKnolServicesPrivate);

 public:
  static inline QORListValQORBaseUnknown_var dropped, targets;
  HRESULT SetPart(const QORISpecObject_var&) override { return S_OK; }
  HRESULT DropOnTarget(const QORISpecObject_var& feature, const QORBaseUnknown_var& target) override {
    if (!recording) return S_OK;
    dropped.Append(feature);
    targets.Append(target);
    return S_OK;
  }
};

/// A tool of the part that holds no other tool.
class ProbeTool : public QORIBasicTool {
  QOR_CLASS(ProbeTool);

 public:
  HRESULT ListBasicTools(QORListValQORISpecObject_var&) override { return S_OK; }
};

/// Counts the tools told that they were created.
class CreationRecorder : public QORTestSupport::SilentNotifier {
  QOR_CLASS(CreationRecorder);

 public:
  static inline int created = 0;
  HRESULT IAmCreated() override { return ++created, S_OK; }
};

}  // namespace

QOR_DECLARE_STARTUPS(ContainerPasteFormatTests, {"PasteProbeConstraint", "", "", MfConstraint, {}},
                     {"PasteProbeFeature", "", "", MfMechanicalFeature, {}},
                     {"PasteProbeTool", "", "", MfMechanicalFeature, {}});
QOR_REGISTER(ProbeTool).Kind(2).Extends("PasteProbeTool").Answers<QORIBasicTool>();
QOR_REGISTER(CreationRecorder).Kind(2).Extends("PasteProbeTool").Answers<QORIZVNotifier>();
QOR_REGISTER(ProbeConstraintElements).Kind(2).Extends("PasteProbeConstraint").Answers<QORICst>();
QOR_REGISTER(PastedOntoRecorder).Kind(2).Extends("PasteProbeFeature").Answers<QORIMfCCP>();
QOR_REGISTER(QORZviKnolServicesPrivate).Answers<QORIZviKnolServicesPrivate>().Creatable();

namespace {

/// A path from the top of the tree down to the objects, in that order.
QORBaseUnknown_var PathThrough(std::initializer_list<QORBaseUnknown_var> objects) {
  QORPathElement_var path;
  for (const QORBaseUnknown_var& object : objects)
    if (!path)
      path = QORMake<QORPathElement>(object.Get());
    else
      path->AddChildElement(object.Get());
  return path;
}

class ContainerPasteFormats : public ::testing::Test {
 protected:
  void SetUp() override {
    recording = true;
    pad = part.Pad(Workbench::Rectangle(100, 50), 20).Spec();
    part.Update();
    container = part.PartFeature()->GetFeatContainer();
  }
  void TearDown() override {
    ImplementationCCP_SPEC::CloseClipboard();
    // The recorders hold the features they heard of: let them go with the part.
    QORZviKnolServicesPrivate::dropped.RemoveAll();
    QORZviKnolServicesPrivate::targets.RemoveAll();
    PastedOntoRecorder::targets.RemoveAll();
    CreationRecorder::created = 0;
    recording = false;
  }

  QORISpecObject_var New(const char* type, const wchar_t* name) {
    const QORISpecObject_var startUp = FindStartUp(QORISpecObject::InterfaceName(), type, type, container);
    return startUp ? startUp->Instanciate(name, container, 0) : QORISpecObject_var();
  }
  int Constraints() const {
    int count = 0;
    for (const QORBaseUnknown_var& member : container->ListMembers(QORISpecObject::InterfaceName()))
      if (const auto feature = As<QORISpecObject>(member);
          feature && !feature->IsStartUp() && feature->IsSubTypeOf("PasteProbeConstraint"))
        ++count;
    return count;
  }
  /// The clipboard's content after copying the features in the format.
  QORListValQORBaseUnknown_var Clipboard(std::initializer_list<QORISpecObject_var> features, const char* formatName) {
    const QORFormat* format = QORFormat::GetRegisteredFormat(formatName);
    QORListValQORBaseUnknown_var selection, boundary, content;
    for (const QORISpecObject_var& feature : features) selection.Append(feature);
    const auto from = As<QORICutAndPastable>(container);
    from->BoundaryExtract(boundary, selection, format);
    const QORBaseUnknown_var clipboard = from->Extract(boundary, format);
    if (clipboard) As<QORICutAndPastable>(clipboard)->BoundaryExtract(content, {}, format);
    return content;
  }
  QORListValQORBaseUnknown_var Paste(QORListValQORBaseUnknown_var content, const QORListValQORBaseUnknown_var& targets,
                                     const char* formatName) {
    return As<QORICutAndPastable>(container)->Paste(content, targets, QORFormat::GetRegisteredFormat(formatName));
  }

  Workbench::Part part;
  QORISpecObject_var pad;
  QORIContainer_var container;
};

TEST_F(ContainerPasteFormats, AConstraintPastedAloneGivesItsPathBackUnlessItGoesAgainOntoAConstraint) {
  const QORISpecObject_var constraint = New("PasteProbeConstraint", L"Constraint.1");
  const QORISpecObject_var onto = New("PasteProbeConstraint", L"Constraint.2");
  ASSERT_TRUE(constraint && onto);
  ASSERT_EQ(Constraints(), 2);
  // A later accident destroys only what that paste listed: each kept copy must be off the list by then.
  const auto afterAnAccident = [this] {
    As<QORIPrtContCCPManagement>(container)->DestroyFeaturesAfterAccident();
    return Constraints();
  };
  const auto pastedConstraint = [](const QORListValQORBaseUnknown_var& result) {
    const auto path = result.Size() == 1 ? As<QORPathElement>(result[1]) : QORPathElement_var();
    return path ? As<QORISpecObject>(path->Search(QORISpecObject::IID())) : QORISpecObject_var();
  };

  const QORISpecObject_var copy = pastedConstraint(Paste(Clipboard({constraint}, "QORPrtCont"), {}, "QORPrtCont"));
  ASSERT_TRUE(copy) << "the copy comes back as its path";
  EXPECT_TRUE(copy->IsSubTypeOf("PasteProbeConstraint"));
  EXPECT_NE(copy, constraint);
  EXPECT_EQ(Constraints(), 3);
  EXPECT_EQ(afterAnAccident(), 3);

  const auto ontoConstraint = PathThrough({part.PartFeature(), onto});
  EXPECT_TRUE(Paste(Clipboard({constraint}, "QORPrtCont"), {ontoConstraint}, "QORPrtCont").IsEmpty());
  EXPECT_EQ(Constraints(), 3) << "pasted onto a constraint, the copy is removed again";
  EXPECT_EQ(afterAnAccident(), 3);

  const auto ontoPad = PathThrough({part.PartFeature(), pad});
  const QORISpecObject_var kept =
      pastedConstraint(Paste(Clipboard({constraint}, "QORPrtCont"), {ontoPad}, "QORPrtCont"));
  ASSERT_TRUE(kept) << "pasted onto anything else, the copy stays and is given back";
  EXPECT_TRUE(kept->IsSubTypeOf("PasteProbeConstraint"));
  EXPECT_NE(kept, copy);
  EXPECT_EQ(Constraints(), 4);
  EXPECT_EQ(afterAnAccident(), 4);
}

TEST_F(ContainerPasteFormats, TheProductFormatPastesOnlyAConstraintAndAResultFormatNothingWhenThereIsNothing) {
  SpecBindNativeFormat("QORMechProdCont", nullptr);
  SpecBindNativeFormat("QORPrtResultFlat", nullptr);
  const int members = container->ListMembers(QORISpecObject::InterfaceName()).Size();
  QORListValQORBaseUnknown_var features{pad};
  EXPECT_TRUE(Paste(features, {}, "QORMechProdCont").IsEmpty());
  EXPECT_TRUE(Paste({}, {}, "QORPrtResultFlat").IsEmpty());
  EXPECT_EQ(container->ListMembers(QORISpecObject::InterfaceName()).Size(), members) << "nothing was pasted";
}

TEST_F(ContainerPasteFormats, APastedPathHangsUnderTheContextOfTheTargetThatHoldsItsTop) {
  const QORBaseUnknown_var context = QORMake<QORBaseUnknown>();
  const QORBaseUnknown_var mainBody = part.MainBody();
  const auto underContext = PathThrough({context, part.PartFeature(), mainBody});
  const QORListValQORBaseUnknown_var pasted = Paste(Clipboard({pad}, "QORPrtCont"), {underContext}, "QORPrtCont");
  ASSERT_EQ(pasted.Size(), 1);
  const auto path = As<QORPathElement>(pasted[1]);
  ASSERT_TRUE(path);
  EXPECT_EQ(path->GetTop(), context) << "the target's fathers of the part go on top";
  EXPECT_EQ(path->GetElement(2), part.PartFeature());

  As<QORIPrtManagement>(part.PartFeature())->SetCurrentFeature(part.MainBody());
  const auto elsewhere = PathThrough({context, mainBody});
  const QORListValQORBaseUnknown_var asBuilt = Paste(Clipboard({pad}, "QORPrtCont"), {elsewhere}, "QORPrtCont");
  ASSERT_EQ(asBuilt.Size(), 1);
  const auto built = As<QORPathElement>(asBuilt[1]);
  ASSERT_TRUE(built);
  EXPECT_EQ(built->GetTop(), part.PartFeature()) << "a target without the part leaves the path as built";
}

TEST_F(ContainerPasteFormats, EachPastedFeatureIsDroppedOntoTheTargetAndToldOfIt) {
  const QORISpecObject_var probe = New("PasteProbeFeature", L"Probe");
  ASSERT_TRUE(probe);
  As<QORIPrtManagement>(part.PartFeature())->SetCurrentFeature(part.MainBody());
  const auto target = PathThrough({part.PartFeature(), part.MainBody()});
  const QORListValQORBaseUnknown_var pasted = Paste(Clipboard({probe}, "QORPrtCont"), {target}, "QORPrtCont");
  ASSERT_EQ(pasted.Size(), 1);
  const auto copy = As<QORISpecObject>(As<QORPathElement>(pasted[1])->Search(QORISpecObject::IID()));
  ASSERT_TRUE(copy);
  EXPECT_EQ(QORZviKnolServicesPrivate::dropped, QORListValQORBaseUnknown_var{copy});
  EXPECT_EQ(QORZviKnolServicesPrivate::targets, QORListValQORBaseUnknown_var{target});
  EXPECT_EQ(PastedOntoRecorder::targets, QORListValQORBaseUnknown_var{target});

  Paste(Clipboard({probe}, "QORPrtCont"), {}, "QORPrtCont");
  EXPECT_EQ(QORZviKnolServicesPrivate::dropped.Size(), 1) << "no target, no drop";
  EXPECT_EQ(PastedOntoRecorder::targets.Size(), 1);
}

TEST_F(ContainerPasteFormats, APastedToolIsToldThatItWasCreated) {
  const QORISpecObject_var tool = New("PasteProbeTool", L"Tool");
  ASSERT_TRUE(tool);
  const QORISpecObject_var probe = New("PasteProbeFeature", L"Probe");
  const QORListValQORBaseUnknown_var pasted = Paste(Clipboard({tool, probe}, "QORPrtCont"), {}, "QORPrtCont");
  EXPECT_EQ(pasted.Size(), 2);
  EXPECT_EQ(CreationRecorder::created, 1) << "the tool, not the other feature";
}

}  // namespace
