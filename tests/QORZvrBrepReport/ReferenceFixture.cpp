/*
 * Builds a fresh container and a naming graph with two faces for each test, and makes the features
 * and references the tests read. SetJournalingName and SetAlias write two file-wide maps keyed by
 * feature number; the two extensions look a feature up there when asked for its name. A feature
 * must therefore exist before a name can be set for it. TearDown empties both maps, as they
 * outlive the fixture.
 */
#include "tests/QORZvrBrepReport/ReferenceFixture.h"

#include <map>

#include "Host/Features/QORIABase.h"
#include "Host/Features/QORIJournalingSpec.h"
#include "Host/Naming/QORReportRsur.h"
#include "Host/Runtime/QORMetaClass.h"

namespace {
std::map<std::int32_t, std::wstring> journalingNames;
std::map<std::int32_t, std::wstring> aliases;

// Goes through the identity because the caller is an extension, while the number belongs to the
// feature. An object that is no feature gives 0.
std::int32_t NumberOf(QORBaseUnknown* object) {
  const auto feature = As<QORISpecObject>(object->Identity());
  return feature ? feature->GetUniqueIdentifier() : 0;
}
}  // namespace

/// Gives the features of "JournaledPad" the journaling name set for their number.
class TestJournalingExt : public QORIJournalingSpec {
  QOR_CLASS(TestJournalingExt);

 public:
  using QORIJournalingSpec::GetJournalingName;
  HRESULT GetJournalingName(QORUnicodeString& name) override {
    // Indexing adds an empty entry for a number not yet set, so the answer is still S_OK; the
    // alias extension fails in that case.
    name = QORUnicodeString(journalingNames[NumberOf(this)]);
    return S_OK;
  }
};

/// Gives the features of "AliasedPad" the automation name set for their number; none set is a failure.
class TestAliasExt : public QORIABase {
  QOR_CLASS(TestAliasExt);

 public:
  HRESULT get_Name(QORUnicodeString& name) override {
    const auto found = aliases.find(NumberOf(this));
    if (found == aliases.end()) return E_FAIL;
    name = QORUnicodeString(found->second);
    return S_OK;
  }
};

QOR_DECLARE_STARTUPS(ReferenceTests, {"Pad", "", "", "", {}}, {"JournaledPad", "", "", "Pad", {}},
                     {"AliasedPad", "", "", "Pad", {}});
QOR_REGISTER(TestJournalingExt).Kind(2).Extends("JournaledPad").Answers<QORIJournalingSpec>();
QOR_REGISTER(TestAliasExt).Kind(2).Extends("AliasedPad").Answers<QORIABase>();

void SetJournalingName(const QORISpecObject_var& feature, const wchar_t* name) {
  journalingNames[feature->GetUniqueIdentifier()] = name;
}

void SetAlias(const QORISpecObject_var& feature, const wchar_t* name) {
  aliases[feature->GetUniqueIdentifier()] = name;
}

void ReferenceFixture::SetUp() {
  container_ = QORMake<QORFeatCont>("QORFeatCont");
  padScope_ = graph_.CreateScope(2u);
  // Both vectors fill in step, so index 0 of each is the first side.
  for (const char* key : {"0", "1"}) {
    QORBrpObject* face = padScope_->CreateNode();
    face->SetLabel(key);
    face->SetReportNodeType(QORReportNodeType::Generation);
    cells_.push_back(QORMake<QORBaseUnknown>());
    padScope_->AssociateNode(face, cells_.back());
    faces_.push_back(face);
  }
}

void ReferenceFixture::TearDown() {
  container_->Close();
  journalingNames.clear();
  aliases.clear();
}

QORISpecObject_var ReferenceFixture::Make(const char* startUp, const char* name) {
  const auto container = As<QORIContainer>(container_);
  QORISpecObject_var found = FindStartUp("QORISpecObject", startUp, startUp, container);
  // The expectation does not stop the test, so an unknown start-up comes back as a null feature.
  EXPECT_TRUE(found) << startUp;
  return found ? found->Instanciate(QORUnicodeString(name), container, 0) : QORISpecObject_var();
}

QORINamingContext_var ReferenceFixture::Context() const { return As<QORINamingContext>(container_); }

// Sides count from 1: side 2 reads cells_[1]. The index is not checked, so only 1 and 2 are valid.
QORNamingReference_var ReferenceFixture::FaceReference(int side) {
  const QORReportSelect_var selector =
      QORReportSelect::GetSelect(padScope_, cells_[static_cast<std::size_t>(side - 1)], QORReportSelect::RelimitedFace);
  return selector->GetNamingReference();
}

std::wstring Text(const QORNamingReference* reference) { return reference->PrintableName()->GetPrintable().Str(); }

// Empty for a list without arguments and also for a reference that is no list; a null argument
// keeps its place as "<null>".
std::vector<std::wstring> ArgumentTexts(const QORNamingReference* reference) {
  std::vector<std::wstring> texts;
  const auto* list = dynamic_cast<const QORNamingEtiquette*>(reference);
  if (!list) return texts;
  const auto arguments = list->GetArgument();
  for (QORNamingReference* argument : *arguments) texts.push_back(argument ? Text(argument) : L"<null>");
  return texts;
}

QORNamingReference_var Atom(const wchar_t* text) { return QORMake<QORNamingAtom>(QORUnicodeString(text)); }

// Callers pass pointers taken from temporary atoms, so the list has to keep its arguments alive
// itself.
QORNamingReference_var List(const wchar_t* label, std::initializer_list<QORNamingReference*> arguments) {
  return QORMake<QORNamingEtiquette>(QORNamingPrintable(QORUnicodeString(label)),
                                     QORListPtrQORNamingReference(arguments));
}
