// What a feature hears of the links of its inputs: each input linked anew or unset through the attribute or
// the attribute access, once it holds its new value; nothing of other attributes, of refused links or of the
// values a copy takes over.

#include <string>
#include <vector>

#include "FeatureFixture.h"
#include "Host/Features/QORIInputLinkListener.h"
#include "Host/Features/QORISpecAttribute.h"

namespace {

std::vector<std::string>& Heard() {
  static std::vector<std::string> heard;
  return heard;
}

/// Notes, for each input of a plane told of, its name, what it designates then and whether the plane is
/// out of date.
class NotingInputLinks : public QORIInputLinkListener {
  QOR_CLASS(NotingInputLinks);

 public:
  HRESULT InputLinkChanged(QORISpecAttribute* input) override {
    const auto designated = As<QORISpecObject>(input->GetObject());
    Heard().push_back(std::string(input->GetName().Str()) + " -> " +
                      (designated ? designated->GetName().ConvertToChar() : "nothing") +
                      (As<QORISpecObject>(this)->IsUpToDate(nullptr) ? ", up to date" : ""));
    return S_OK;
  }
};

QOR_REGISTER(NotingInputLinks).Kind(2).Extends("Plane").Answers<QORIInputLinkListener>();

}  // namespace

TEST_F(FeatureFixture, AFeatureHearsOfEachOfItsInputsLinkedAnewOrUnset) {
  const auto pad = Make("Pad", "Pad.1");
  const auto hole = Make("Hole", "Hole.1");
  pad->AddAttribute("ResultOUT", QORAttr::Specobject, QORAttr::Out);
  As<QORISpecAttrAccess>(pad)->SetSpecObject(As<QORISpecAttrAccess>(pad)->GetAttrKey("ResultOUT"), hole.Get());
  const auto plane = Make("Plane", "Plane.1");
  plane->AddAttribute("Input", QORAttr::Specobject, QORAttr::In);
  plane->AddAttribute("Note", QORAttr::Specobject, QORAttr::Neutral);
  const auto access = As<QORISpecAttrAccess>(plane);
  const QORISpecAttrKey_var input = access->GetAttrKey("Input");
  const QORISpecAttribute_var attribute = plane->GetAttribute("Input");
  plane->SetUpToDate(1);
  Heard().clear();

  access->SetSpecObject(input, pad.Get());
  access->SetLinkedAttribute(input, pad->GetAttribute("ResultOUT").Get());
  access->UnsetAttributeValue(input);
  attribute->SetObject(hole.Get());
  attribute->SetAttribute(pad->GetAttribute("ResultOUT").Get());
  attribute->Unset();
  attribute->SetObject(nullptr);
  EXPECT_EQ(Heard(),
            (std::vector<std::string>{"Input -> Pad.1", "Input -> Hole.1", "Input -> nothing", "Input -> Hole.1",
                                      "Input -> Hole.1", "Input -> nothing", "Input -> nothing"}));

  Heard().clear();
  access->SetSpecObject(access->GetAttrKey("Note"), pad.Get());
  EXPECT_EQ(attribute->SetAttribute(nullptr), E_INVALIDARG);
  EXPECT_TRUE(Heard().empty()) << "another attribute and a refused link are not told";
  access->SetSpecObject(input, pad.Get());
  Heard().clear();
  const auto copy = plane->Instanciate(QORUnicodeString("Plane.2"), Container(), 0);
  ASSERT_TRUE(copy);
  EXPECT_EQ(As<QORISpecAttrAccess>(copy)->GetSpecObject(As<QORISpecAttrAccess>(copy)->GetAttrKey("Input")), pad);
  EXPECT_TRUE(Heard().empty()) << "the values a copy takes over are not told";
}
