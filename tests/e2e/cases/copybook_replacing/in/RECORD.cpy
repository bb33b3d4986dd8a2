       01  :PFX:-REC.
           05  :PFX:-ID           PIC 9(4).
           05  :PFX:-NAME         PIC X(20) VALUE 'KEEP :PFX: HERE'.
           05  FILLER             PIC X(LEN).
