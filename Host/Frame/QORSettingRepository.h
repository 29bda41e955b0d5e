#pragma once
// Settings of the application, by repository and name, with one table of defaults. A repository that the
// table does not hold does not exist. A test changes a setting for its own scope with QORScopedSetting.

#include <string>

#include "Host/Runtime/QORTypes.h"

class QORSettingRepository {
 public:
  /// The repository of this name, or null when there is none ("SelectSettings", "Knowledge",
  /// "PartInfrastructure").
  static QORSettingRepository* Find(const char* repository);
  /// S_OK and the value (what was set, else the default); E_FAIL for a name the repository lacks.
  HRESULT ReadSetting(const char* name, int& value) const;
  /// Sets a setting the repository holds; E_FAIL for another name.
  HRESULT WriteSetting(const char* name, int value);
  void ResetSetting(const char* name);
  const std::string& Name() const { return name_; }

  explicit QORSettingRepository(std::string name) : name_(std::move(name)) {}

 private:
  std::string name_;
};

/// Sets a setting for as long as it lives, then puts the former value back.
class QORScopedSetting {
 public:
  QORScopedSetting(const char* repository, const char* name, int value);
  ~QORScopedSetting();
  QORScopedSetting(const QORScopedSetting&) = delete;
  QORScopedSetting& operator=(const QORScopedSetting&) = delete;

 private:
  std::string repository_;
  std::string name_;
  bool wasSet_ = false;
  int former_ = 0;
};
