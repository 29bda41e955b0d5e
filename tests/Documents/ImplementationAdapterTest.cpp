// The base of object implementations: what an implementation answers of its names, identifier and symbolic
// link until it gives its own, and that deriving from it changes nothing of what the implementation answers.

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "Host/Documents/QORILinkableObject.h"
#include "Host/Documents/QORImplementationAdapter.h"
#include "Host/Runtime/QORMetaClass.h"

namespace {

/// The interface that the symbolic link of an object is asked for by name.
class QORISymbolicLink : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORISymbolicLink);
};

// Overrides nothing, so whatever it answers comes from the base.
class PlainImplementation : public QORImplementationAdapter {
  QOR_CLASS(PlainImplementation);
};

// Adds an interface but no method of its own, so the link it returns must be found by the base's
// GetSymbolicLink.
class LinkedImplementation : public QORImplementationAdapter, public QORISymbolicLink {
  QOR_CLASS(LinkedImplementation);

 public:
  using QORISymbolicLink::IID;
};

/// Gives its own name and identifier, and keeps the other answers of the base.
class NamedImplementation : public QORImplementationAdapter {
  QOR_CLASS(NamedImplementation);

 public:
  // The caller owns the array, and a fresh one is made for each call with kind 1.
  std::unique_ptr<char[]> GetName(QORNameKind kind) override {
    // Other kinds go to the base, which answers null; kind 2 below takes this path.
    if (kind != 1) return QORImplementationAdapter::GetName(kind);
    // Five letters and the terminating zero; with 5 the text would have no end for EXPECT_STREQ to
    // stop at.
    auto name = std::make_unique<char[]>(6);
    std::memcpy(name.get(), "named", 6);
    return name;
  }
  void GetIdentifier(std::vector<std::uint8_t>& octets, std::uint8_t& flag) override {
    // Assignment replaces what the caller's vector held, whereas the base leaves both arguments as
    // they were.
    octets = {1, 2, 3};
    flag = 1;
  }
};

}  // namespace

QOR_REGISTER(PlainImplementation).Base("QORImplementationAdapter");
// Answers binds the link interface to this class. PlainImplementation registers no such binding,
// and asking it for the same interface gives null.
QOR_REGISTER(LinkedImplementation).Base("QORImplementationAdapter").Answers<QORISymbolicLink>();
QOR_REGISTER(NamedImplementation).Base("QORImplementationAdapter");

TEST(ImplementationAdapter, AnImplementationHasNoNamesIdentifierOrLinkUntilItGivesThem) {
  const auto object = QORMake<PlainImplementation>();
  for (int kind : {0, 1, 2, 3, 100}) EXPECT_EQ(object->GetName(kind), nullptr) << kind;
  EXPECT_TRUE(object->GetName_B(0).empty());
  EXPECT_TRUE(object->GetLocatorType().empty());
  EXPECT_TRUE(object->GetAdditionalInfos().empty());
  EXPECT_FALSE(object->GetSymbolicLink());

  // Values other than empty and zero, so that arguments left untouched can be told from arguments
  // that were cleared.
  std::vector<std::uint8_t> octets{7, 7};
  std::uint8_t flag = 5;
  object->GetIdentifier(octets, flag);
  EXPECT_EQ(octets, (std::vector<std::uint8_t>{7, 7})) << "nothing is filled";
  EXPECT_EQ(flag, 5);
}

TEST(ImplementationAdapter, TheSymbolicLinkIsWhatAnswersTheLinkInterfaceForTheImplementation) {
  const auto linked = QORMake<LinkedImplementation>();
  const QORBaseUnknown_var link = linked->GetSymbolicLink();
  ASSERT_TRUE(link);
  // Compared by address: the link is the implementation object itself, not a helper made for the
  // answer.
  EXPECT_EQ(link.Get(), linked->GetImpl(0));
}

TEST(ImplementationAdapter, ADerivedClassOverridesOnlyWhatItGives) {
  const auto named = QORMake<NamedImplementation>();
  // Calls through the base reference show that the overrides are reached by virtual dispatch.
  QORImplementationAdapter& base = *named;
  ASSERT_NE(base.GetName(1), nullptr);
  // The temporary array lives until the comparison is done, so get() may be passed here but must
  // not be kept.
  EXPECT_STREQ(base.GetName(1).get(), "named");
  EXPECT_EQ(base.GetName(2), nullptr);
  std::vector<std::uint8_t> octets;
  std::uint8_t flag = 0;
  base.GetIdentifier(octets, flag);
  EXPECT_EQ(octets, (std::vector<std::uint8_t>{1, 2, 3}));
  EXPECT_EQ(flag, 1);
  EXPECT_TRUE(base.GetLocatorType().empty());
}

TEST(ImplementationAdapter, ItIsTheBaseOfItsClassesAndAnswersNoInterfaceOfItsOwn) {
  const QORMetaClass* meta = QORMetaClass::Find("QORImplementationAdapter");
  ASSERT_NE(meta, nullptr);
  EXPECT_EQ(meta->GetKind(), QORClassKind::Implementation);
  EXPECT_STREQ(meta->GetBase()->GetName(), "QORBaseUnknown");
  EXPECT_STREQ(meta->GetLateTypeName(), "QORNull");

  const auto plain = QORMake<PlainImplementation>();
  EXPECT_STREQ(plain->IsA(), "PlainImplementation");
  EXPECT_TRUE(plain->IsAKindOf("QORImplementationAdapter"));
  EXPECT_TRUE(plain->IsAKindOf("QORBaseUnknown"));
  // Compared by address, so looking up the class by name and asking an instance must lead to the
  // same meta object.
  EXPECT_EQ(plain->GetMetaObject()->GetBase(), meta);
  EXPECT_FALSE(As<QORILinkableObject>(plain));
  EXPECT_FALSE(As<QORISymbolicLink>(plain));
  EXPECT_TRUE(As<QORISymbolicLink>(QORMake<LinkedImplementation>())) << "a derived class answers what it binds";
}
