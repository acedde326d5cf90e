// switches of the ui module that only its tests turn; not part of the
// interface the programs use
#pragma once

// on (the default): what lies wholly above or below the clip is neither
// measured nor drawn piece by piece, since it would draw nothing; off:
// every text is measured and every frame cut against the clip
void mu_skip_hidden(int on);
