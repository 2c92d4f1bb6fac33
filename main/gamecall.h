// The call that runs one whole game from the title screen.
#pragma once

void RunOneGame();
