#pragma once
// Who set a graphic property of a naming node, and how strongly: an owner number (a feature's number, or a
// node's key), a priority and the kind of property it stands for. A property may be replaced only by one of
// at least its priority.

#include <cstdint>

class QORBrpPriorityAndOwnerAttr {
 public:
  enum QORBrpPAOType : int { None = 0, Color = 1, Opacity = 2, BufferedColor = 4, BufferedOpacity = 5 };

  QORBrpPriorityAndOwnerAttr() = default;
  QORBrpPriorityAndOwnerAttr(std::uint32_t owner, std::uint16_t priority, QORBrpPAOType type)
      : owner_(owner), priority_(priority), type_(type) {}

  /// 0 when nobody owns the property.
  std::uint32_t GetOwner() const { return owner_; }
  void SetOwner(std::uint32_t owner) { owner_ = owner; }
  std::uint16_t GetPriority() const { return priority_; }
  void SetPriority(std::uint16_t priority) { priority_ = priority; }
  QORBrpPAOType GetType() const { return type_; }
  void SetType(QORBrpPAOType type) { type_ = type; }

  bool operator==(const QORBrpPriorityAndOwnerAttr&) const = default;

 private:
  std::uint32_t owner_ = 0;
  std::uint16_t priority_ = 0;
  QORBrpPAOType type_ = None;
};
