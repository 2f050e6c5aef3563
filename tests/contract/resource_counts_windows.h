// Counts of what the process holds, for the contract suite's leak check under Wine.
#pragma once

struct Resources {
  long kernel = 0;
  long gdi = 0;
  long user = 0;
};

long KernelHandleCount();
Resources CountResources();
