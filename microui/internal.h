// switches of the ui module that only its tests turn; not part of the
// interface the programs use
#pragma once

// on (the default): text that lies wholly above or below the clip is not
// measured, since it draws nothing; off: every text is measured
void mu_skip_hidden(int on);
