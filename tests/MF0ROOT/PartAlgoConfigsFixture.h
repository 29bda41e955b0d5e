#pragma once
// A new part and the configuration features of its "PartAlgoConfigs" list.

#include <gtest/gtest.h>

#include <string>

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Modeler/Configuration/QORIZviPartAlgoConfigs.h"
#include "Kivaform/MF0ROOT/QORConfigOnPart.h"
#include "NewPartFixture.h"

/// A kind no host constant names.
inline constexpr GUID kTestKind = {0x0badcafe, 0x1234, 0x5678, {1, 2, 3, 4, 5, 6, 7, 8}};

class PartConfigs : public NewPart {
 protected:
  void SetUp() override {
    NewPart::SetUp();
    part_ = CreatePart();
    ASSERT_TRUE(part_);
    configs_ = As<QORIZviPartAlgoConfigs>(part_);
    ASSERT_TRUE(configs_);
  }
  QORISpecAttrAccess_var PartAccess() { return As<QORISpecAttrAccess>(part_); }
  int Stored() { return PartAccess()->GetListSize(PartAccess()->GetAttrKey("PartAlgoConfigs")); }
  /// Appends a configuration feature written by hand: its identifier text and a configuration's stream.
  QORISpecObject_var AppendFeature(const std::string& idText, const QORSoftwareConfiguration* configuration) {
    const auto feature = Make("PartAlgoConfigs", "PartAlgoConfigs", L"");
    const auto access = As<QORISpecAttrAccess>(feature);
    QORRawBytes id(idText.begin(), idText.end());
    id.resize(QORConfigOnPart::kStoredLength, 0);
    if (!idText.empty()) access->SetOctets(access->GetAttrKey("_PartAlgoConfigUUID"), id);
    if (configuration) access->SetOctets(access->GetAttrKey("_AlgoConfigStream"), configuration->Stream(0));
    PartAccess()->SetSpecObject(PartAccess()->GetAttrKey("PartAlgoConfigs"), feature.Get(), 0);
    return feature;
  }
  static std::string TextOf(const GUID& id) {
    QORRawBytes stored;
    QORConfigOnPart(id, nullptr).streamIID(stored);
    return std::string(reinterpret_cast<const char*>(stored.data()));
  }
  static QORSoftwareConfiguration_var WithLevel(int modification, int level) {
    auto configuration = QORMake<QORSoftwareConfiguration>();
    configuration->ForceModification(modification, level);
    return configuration;
  }

  QORISpecObject_var part_;
  QORIZviPartAlgoConfigs_var configs_;
};
