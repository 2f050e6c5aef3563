// The check of the setup's own payload against the digests made when it was built.
#pragma once

namespace install {

// True when every embedded item still has the digest it was built with. A download cut short
// or damaged on its way fails here, before any of its bytes are written anywhere.
bool PayloadIsIntact();

}  // namespace install
