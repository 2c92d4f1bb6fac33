// The program-wide tables and lists the start-up creates (and clears).
#pragma once

// The first phase's tables: enemy images, card texts, badge tables.
void CreateFirstPhaseTables();
// The table stretch: lists, cave tables, pointer hidden, frame clock,
// draw budgets, joysticks, default controls and settings, channels.
void CreateStartupTables();
