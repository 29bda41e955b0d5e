#pragma once
// The shown names of the features of a part, kept up to date from the changes that the part's container
// notes, so that a proposed name is checked without asking every feature of the part for its name.
//
// A shown name is what the feature answers through `QORIAlias`, else its name. It is taken to depend on
// the feature's own data (attributes, properties, name), on the behaviour levels, and, for a B-rep feature,
// on the element it designates. So a B-rep feature is asked again at every refresh; any other feature when
// its container notes a change to it or to its place in the part's component tree; all of them again when
// the levels changed, the container was read or closed, or the part is another one. A part whose tree
// holds a feature of another container is not indexed: it is scanned.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "Host/Features/QORFeatCont.h"
#include "Host/Features/QORISpecObject.h"

class QORShownNameIndex {
 public:
  /// The name under which the feature is shown.
  static std::wstring ShownName(const QORISpecObject_var& feature);
  /// The shown names of the features of the part's component tree, with how many features hold each, read
  /// from every feature: what the index answers.
  static std::map<std::wstring, int> CountsByScan(const QORISpecObject_var& part);

  /// Brings the index up to date with the part; false when the part cannot be indexed (its container is no
  /// feature container, or its tree holds a feature of another container), so that it must be scanned.
  bool Refresh(const QORISpecObject_var& part);
  /// After a successful refresh: 1 when a feature of the tree other than `feature` is shown as `name`.
  bool IsTaken(const std::wstring& name, const QORISpecObject_var& feature) const;
  /// After a successful refresh: the counts of CountsByScan, from the index.
  std::map<std::wstring, int> Counts() const;

 private:
  struct Entry {
    std::wstring name;
    bool inTree = false;
    bool asksAgain = false;  // a B-rep feature, whose name follows what it designates
  };

  bool Rebuild(QORFeatCont& container, QORSpecObject& part);
  /// Takes the feature of that number again: its place in the tree, then its name. A feature that joins or
  /// leaves the tree takes its components with it, so they are taken again too.
  void Retake(QORFeatCont& container, std::int32_t number, std::vector<std::int32_t>& pending);
  void Record(std::int32_t number, const QORISpecObject_var& feature);
  void Forget(std::int32_t number);
  void AskAgain();
  bool InTree(const QORSpecObject& feature) const;
  int HeldBy(const std::wstring& name) const;

  // Identities only, compared and never followed: the log tells when the container is gone.
  const QORFeatCont* container_ = nullptr;
  const QORSpecObject* part_ = nullptr;
  std::shared_ptr<QORFeatContChanges> changes_;
  std::uint64_t levels_ = 0;
  std::unordered_map<std::int32_t, Entry> entries_;
  std::unordered_map<std::wstring, int> held_;  // names of the entries in the tree that are not asked again
  std::unordered_set<std::int32_t> askedAgain_;
  std::unordered_map<std::wstring, int> heldNow_;  // names of the features asked again at the last refresh
};
