// The instantiation of a feature template, on a template of features that the host alone makes: what it
// refuses before copying anything, and when it says that a user sees the part.

#include <gtest/gtest.h>

#include "Host/Features/QORFeatCont.h"
#include "Host/Frame/QOREditor.h"
#include "Host/Product/QORIUdfInstantiate.h"
#include "Host/Product/QORIUdfTemplate.h"
#include "Host/Runtime/QORMetaClass.h"

namespace {

/// A template of the late type that the instantiation extends, holding the features it is given and the
/// inputs it is told.
class TestTemplate : public QORIUdfTemplate {
  QOR_CLASS(TestTemplate);

 public:
  QORListValQORBaseUnknown_var group;
  // The list starts with one null entry, so finding it empty later proves that SetListInputs was
  // called; an empty start would prove nothing.
  QORListValQORBaseUnknown_var inputs{QORBaseUnknown_var()};

  // Each call copies group into a new list that the caller owns, so changes to that list leave
  // group as the test set it.
  std::unique_ptr<QORListValQORBaseUnknown_var> GetListToDuplicate() const override {
    return std::make_unique<QORListValQORBaseUnknown_var>(group);
  }
  // A null list is ignored and leaves the inputs told before.
  void SetListInputs(const QORListValQORBaseUnknown_var* given) override {
    if (given) inputs = *given;
  }
  void SetListInputsRole(const QORListValQORUnicodeString*) override {}
};

}  // namespace

// The class itself answers only QORIUdfTemplate; the fixture's As to QORIUdfInstantiate works
// through the extension of this late type, so the name must match.
QOR_REGISTER(TestTemplate).LateType("QORZvrDuplicateObject").Answers<QORIUdfTemplate>();
QOR_DECLARE_LATE_TYPES(UdfTemplateInstantiateTest, {"UdfTemplateFeature", "QORSpecObject"});

namespace {

struct Template : ::testing::Test {
  QORFeatCont_var container = QORMake<QORFeatCont>("QORFeatCont");
  // Must stay declared before instantiation, which is asked of it: members are initialised in the
  // order of declaration.
  QORHandle<TestTemplate> made = QORMake<TestTemplate>();
  QORIUdfInstantiate_var instantiation = As<QORIUdfInstantiate>(made);
  ~Template() override { container->Close(); }

  QORISpecObject_var NewFeature() {
    const QORSpecObject_var feature = container->CreateFeature(QORLateType::Intern("UdfTemplateFeature"));
    return As<QORISpecObject>(feature);
  }
  QORPathElement_var PathOf(const QORISpecObject_var& feature) { return QORMake<QORPathElement>(feature.Get()); }
};

TEST_F(Template, TheDestinationIsAPathAfterOrInsideAnObjectOrWhereAPasteGoes) {
  ASSERT_TRUE(instantiation);
  const auto path = PathOf(NewFeature());
  EXPECT_EQ(instantiation->SetDestinationPath(QORPathElement_var(), L"After"), E_INVALIDARG);
  EXPECT_EQ(instantiation->SetDestinationPath(path, L"Before"), E_INVALIDARG);
  for (const wchar_t* position : {L"After", L"Inside", L""})
    EXPECT_EQ(instantiation->SetDestinationPath(path, position), S_OK) << position;
}

TEST_F(Template, ATemplateWithoutFeaturesHasNoInputsAndNothingIsInstantiatedWithoutAPartOrADestination) {
  // Both lists start with an entry, so the checks below show that a failing call empties them too.
  QORListValQORISpecObject_var inputs{NewFeature()};
  QORListValQORUnicodeString roles{QORUnicodeString(L"Support")};
  EXPECT_EQ(instantiation->GetOldInputs(inputs, roles), E_FAIL);
  EXPECT_TRUE(inputs.IsEmpty());
  EXPECT_TRUE(roles.IsEmpty());
  QORBaseUnknown_var input;
  // No inputs were found, so even index 1 is out of range, for reading and for setting.
  EXPECT_EQ(instantiation->GetNewInput(1, input), E_INVALIDARG);
  EXPECT_EQ(instantiation->SetNewInput(1, PathOf(NewFeature())), E_INVALIDARG);

  const auto part = NewFeature();
  // A null part is refused as an argument with E_INVALIDARG, while a valid part gives E_FAIL
  // because no destination path was set in this test.
  EXPECT_EQ(instantiation->Instantiate(QORISpecObject_var()), E_INVALIDARG);
  EXPECT_EQ(instantiation->Instantiate(part), E_FAIL) << "no destination";
  EXPECT_FALSE(instantiation->GetInstantiated(part));
  EXPECT_EQ(instantiation->EndInstantiate(), S_OK);
}

TEST_F(Template, AFeatureThatTellsNothingOfItsParentsBringsNoInputAndTheTemplateIsToldSo) {
  // One feature in the group is enough to turn the E_FAIL of an empty template into S_OK, even
  // when it leads to no inputs.
  made->group = {NewFeature()};
  QORListValQORISpecObject_var inputs{NewFeature()};
  QORListValQORUnicodeString roles{QORUnicodeString(L"Support")};
  ASSERT_EQ(instantiation->GetOldInputs(inputs, roles), S_OK);
  EXPECT_TRUE(inputs.IsEmpty()) << "what the lists held before is replaced";
  EXPECT_TRUE(roles.IsEmpty());
  EXPECT_TRUE(made->inputs.IsEmpty()) << "the template keeps the inputs found";
}

TEST_F(Template, AUserSeesTheInstantiationOnlyWhileAnEditorShows) {
  EXPECT_FALSE(As<QORIUdfUIInstantiate>(made));
  // The editor opens on a container other than the fixture's, and the answer of the same template
  // object still changes.
  const QORFeatCont_var document = QORMake<QORFeatCont>("QORFeatCont");
  const auto editor = QOREditor::Open(document.Get());
  EXPECT_TRUE(As<QORIUdfUIInstantiate>(made));
  editor->Close();
  EXPECT_FALSE(As<QORIUdfUIInstantiate>(made));
  document->Close();
}

}  // namespace
