// The registry of named traces.

#include "Host/Runtime/QORTraceRegistry.h"

#include <gtest/gtest.h>

#include "Support/QORTestOwnProcess.h"

#include <string>

#include "Host/Runtime/QORTrace.h"

TEST(TraceRegistry, OpensOneChannelPerNameInTheStateAskedFirst) {
  QOR_TEST_IN_OWN_PROCESS();
  QORTrace* first = nullptr;
  QORTrace* second = nullptr;
  // The name is passed with its quotes inside the string, and the lookup at the end uses the same
  // spelling.
  EXPECT_EQ(traopen("\"RegistryTest\"", 0, first, "STDERR", 1, " the registry's own"), 0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Activation(), 0);
  EXPECT_STREQ(first->Description(), " the registry's own");
  EXPECT_STREQ(first->Output(), "STDERR");

  // Both opens ask for state 0, so setting 1 in between shows whether the second open resets the
  // shared channel.
  first->Activation() = 1;
  EXPECT_EQ(traopen("\"RegistryTest\"", 0, second, "STDOUT", 1, ""), 0);
  EXPECT_EQ(second, first);
  EXPECT_EQ(second->Activation(), 1) << "a later open keeps the state as it stands";
  EXPECT_EQ(trafind("\"RegistryTest\""), first);
}

TEST(TraceRegistry, AnActiveTracePrintsAndAnInactiveOneDoesNot) {
  QOR_TEST_IN_OWN_PROCESS();
  QORTrace* trace = nullptr;
  traopen("PrintingTrace", 1, trace, "STDERR", 1, nullptr);
  std::string printed;
  trace->RedirectOutput(&printed);
  trace->TraPut(1, "shown\n");
  // Activation() gives access to the flag itself, so this assignment silences the next TraPut.
  trace->Activation() = 0;
  trace->TraPut(1, "hidden\n");
  EXPECT_EQ(printed, "shown\n");
}

TEST(TraceRegistry, RefusesAnEmptyName) {
  // The pointer starts as a non-null dummy that is never dereferenced, so the null check proves
  // that the refused open writes to it.
  QORTrace* trace = reinterpret_cast<QORTrace*>(1);
  EXPECT_EQ(traopen("", 1, trace, "STDERR", 1, ""), 1);
  EXPECT_EQ(trace, nullptr);
  EXPECT_EQ(trafind("NeverOpened"), nullptr);
}
